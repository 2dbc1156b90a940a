/*
 * Uses an asset that numbers its own loads to tell a cached copy from a fresh one after unused
 * assets are released.
 */
#include "engine/Assets/Asset.h"
#include "engine/Assets/UnusedAssets.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Numbered in the order of loading.
struct Numbered {
    static inline int loads = 0;
    static Numbered Load(std::string_view) { return {++loads}; }

    int number;
};

using UnusedAssetsTest = Testing::EngineTest;

TEST_F(UnusedAssetsTest, OnlyWhatIsNeitherHeldNorSparedLoadsAgain) {
    const auto held = Asset<Numbered>::Load("held");
    Asset<Numbered>::Load("loose");
    ReleaseUnusedAssets();
    EXPECT_EQ(Asset<Numbered>::Load("held"), held);
    // The held asset took one number and the loose one the next, so a reload gets held + 2.
    EXPECT_EQ(Asset<Numbered>::Load("loose")->number, held->number + 2);

    NeverRelease(typeid(Numbered));
    ReleaseUnusedAssets();
    // An unchanged number shows that the spared type was not loaded again.
    EXPECT_EQ(Asset<Numbered>::Load("loose")->number, held->number + 2);
}

}  // namespace
}  // namespace Engine
