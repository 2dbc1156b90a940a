/*
 * Lends three numbered items, returns them to a pool with room for two, and checks which come
 * back.
 */
#include <gtest/gtest.h>

#include "engine/Core/ObjectPool.h"

namespace {

TEST(ObjectPoolTest, LendsTheLatestReturnedRefusesADoubleReturnAndDestroysTheSurplus) {
    int made = 0;
    int destroyed = 0;
    Engine::ObjectPool<int> pool({.create = [&] { return ++made; }, .destroy = [&](int item) { destroyed = item; }},
                                 true, 2, 2);
    // All three are taken before the first return, so 1 and 2 are kept and 3 is destroyed.
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(item);
    EXPECT_EQ(destroyed, 3);
    EXPECT_THROW(pool.Release(1), std::logic_error);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(made, 3);
}

}  // namespace
