/*
 * Takes a pool of two copies through lending, returning and running dry, then through an unknown
 * name and a foreign object. The order of calls matters, as each result depends on which copies
 * are still inside.
 */
#include "../FloorTest.h"
#include "floor/Scripts/Core/PoolManagerEx.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, APoolLendsItsOldestCopyGrowsAndWarns) {
    Scenes::Add(R"([{"PoolManagerEx": {"pools": [{"Prefab": "Floor/Goods/Trash", "Size": 2}]}}, {"name": "Stray"}])");
    Step();
    PoolManagerEx& pools = *PoolManagerEx::Instance();
    const auto first = pools.SpawnObject("Trash", {1, 2, 3});
    pools.ReturnObject(*first);
    // The returned copy goes behind the one still waiting, so it is lent second.
    EXPECT_NE(pools.SpawnObject("Trash"), first);
    EXPECT_EQ(pools.SpawnObject("Trash"), first);
    // A spawn without a position leaves the copy where it last stood.
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    // Both copies are out by now, so this one is newly made, with a warning.
    EXPECT_TRUE(pools.SpawnObject("Trash")->IsActive());
    EXPECT_FALSE(pools.SpawnObject("Soup"));
    pools.ReturnObject(Find("Stray"));
    EXPECT_EQ(CountLogged("Instantiating Trash because pool is empty!"), 1);
    EXPECT_EQ(CountLogged("Pool with name Soup doesn't exist!"), 1);
    EXPECT_EQ(CountLogged("No pool found for object: Stray"), 1);
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
