/*
 * Exercises object pools, asset caches, template loading, scene changes and two small value
 * helpers. The pool tests watch items through hooks that write down their calls, so that one
 * string shows the whole life of an item. The resource tests write assets during the test and ask
 * before and after, which separates a remembered success from a repeated attempt. Expected
 * problems are counted through the logged errors.
 */
#include <gmock/gmock.h>

#include "engine/UI/Sprite.h"
#include "framework/Core/App.h"
#include "framework/Util/EnumUtil.h"
#include "framework/Util/Pool/ObjectPool.h"
#include "framework/Util/Repository/BufferedValue.h"
#include "framework/Util/Repository/CachedAsset.h"
#include "framework/Util/Repository/SimpleResourcePool.h"
#include "framework/Util/SceneUtil.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quillbarn::Util;
using Engine::Object;
using Engine::Ref;

class Spoon : public Engine::Component, public IPoolObject {
public:
    void OnGenerate() override { steps += "made "; }
    void OnGet() override { steps += "got "; }
    void OnReturn() override {
        steps += "back ";
        // Returning itself from within its own return hook tests that the pool already regards the
        // item as returned at that point.
        if (returnsItself) OwnPool()->Return(this);
    }
    void OnTerminate() override { steps += "gone"; }

    std::string steps;
    bool returnsItself = false;
};
// Registration lets the JSON templates further down name this component.
ENGINE_COMPONENT(Spoon)

class PoolTest : public Testing::EngineTest {
protected:
    Object& drawer = Object::Create("Drawer");
    Spoon& origin = Object::Create("Spoon").AddComponent<Spoon>();
};

TEST_F(PoolTest, ItemsAreMadeUpFrontLentLastInFirstOutAndGrownOnRequest) {
    // The one item is made now and put away, which is why its record will begin with "made back".
    ObjectPool<Spoon> pool(origin, &drawer, 1);
    const Ref<Spoon> first = pool.Get(false);
    EXPECT_FALSE(first->Object().IsActive());
    // With false, an empty pool answers with nothing. With true, it makes another item and the
    // capacity rises to 2.
    EXPECT_FALSE(pool.Get(false));
    const Ref<Spoon> second = pool.Get(true);
    // An item made on request goes straight to the borrower, without being put away first.
    EXPECT_EQ(second->steps, "made got ");
    EXPECT_EQ(pool.Capacity(), 2);

    first->returnsItself = true;
    pool.Return(second);
    // Three returns follow for this item: this one, the nested one from its hook and the one on
    // the next line. The record gains a single "back", so repeats are ignored.
    first->OwnPool()->Return(first.Get());
    pool.Return(first);
    EXPECT_EQ(first->steps, "made back got back ");
    // The item returned last is lent first.
    EXPECT_EQ(pool.Get(false), first);
    EXPECT_FALSE(pool.Contains(&drawer));
}

TEST_F(PoolTest, ShrinkingAndClearingTerminateButNeverBelowWhatIsLent) {
    ObjectPool<Spoon> pool(origin, &drawer, 6);
    const Ref<Spoon> lent = pool.Get(false);
    // An item destroyed behind the pool's back must not upset the resizing that follows.
    pool.Get(false)->Object().Destroy();
    // With false, neither a lower target nor the huge one changes the six items. Only the call
    // with true brings them down to 3.
    pool.Resize(1, false);
    pool.Prepare(1, false);
    pool.Resize(INT32_MAX, false);
    EXPECT_EQ(pool.Count(), 6);
    pool.Resize(3, true);
    Step();
    EXPECT_EQ(drawer.ChildCount(), 2);
    EXPECT_EQ(pool.Count(), 3);

    pool.Clear(true);
    // Clearing with true takes the lent item back before ending it, so its hooks run in the usual
    // order.
    EXPECT_EQ(lent->steps, "made back got back gone");
    EXPECT_EQ(pool.EmptyCount(), 3);
    EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);
}

TEST_F(PoolTest, AFailingGeneratorCostsThatItemAlone) {
    int tries = 0;
    // The first attempt throws, the second returns nothing and the third succeeds. The pool must
    // go on after both failures and count one item.
    const auto generator = [&](const Ref<Spoon>& from) -> Ref<Spoon> {
        if (++tries == 1) throw std::runtime_error("bent");
        return tries == 2 ? nullptr : &Engine::Instantiate(*from);
    };
    EXPECT_EQ(ObjectPool<Spoon>(origin, generator, 3).Count(), 1);
    EXPECT_EQ(TakeError("bent"), 1);
}

struct Plate : Engine::Tracked {
    int number = 0;
};

/// A pool of something that is no component, whose hook fails.
struct Rack final : PoolBase<Plate> {
    // Filling happens in this constructor's body because virtual calls made while the base is
    // being built would not reach the overrides of this class.
    Rack(Generator generator, Terminator terminator) : PoolBase(nullptr, std::move(generator), std::move(terminator)) {
        Open(3);
    }
    void OnTerminate(const Item&) override { throw std::runtime_error("chipped"); }
};

TEST_F(PoolTest, SortingPicksTheNextItemAndAFailingHookStillLetsOneGo) {
    // Declared before the rack, so the plates outlive the pool that refers to them.
    std::array<Plate, 3> plates;
    int made = 0;
    int broken = 0;
    const auto make = [&](const Ref<Plate>&) -> Ref<Plate> {
        Plate& plate = plates.at(made);
        plate.number = ++made;
        return plate;
    };
    Rack rack(make, [&](const Ref<Plate>& plate) { broken = plate->number; });
    // The next item is taken from the end of the sorted list. Descending order is 3, 2, 1, so
    // plate 1 is lent first and then plate 2.
    rack.SortInactives([](const Ref<Plate>& a, const Ref<Plate>& b) { return a->number > b->number; });
    EXPECT_EQ(rack.Get(false)->number, 1);
    rack.Terminate(rack.Get(false));
    // The terminator received plate 2 although the hook had thrown, and the exception ended up in
    // the log.
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(TakeError("chipped"), 1);
    rack.ReturnAll();
    // Plate 2 is gone, and plate 1 was put back at the end behind plate 3.
    EXPECT_THAT(rack.CloneInactives(), testing::ElementsAre(&plates[2], &plates[0]));
    EXPECT_THROW(Rack(make, nullptr), std::invalid_argument);
}

using ResourceTest = Testing::EngineTest;

TEST_F(ResourceTest, CachesKeepWhatLoadedAndRetryWhatDidNot) {
    CachedAsset<Engine::Sprite> cache("UI");
    EXPECT_TRUE(cache.Get("Check"));
    // Entries are known by the name that was asked for, without the folder given to the
    // constructor.
    EXPECT_FALSE(cache.IsCached("UI/Check"));
    // The first call fails, so the second is evaluated too. Two logged errors show that a failure
    // is not remembered.
    EXPECT_FALSE(cache.Get("Nothing") || cache.Get("Nothing"));
    EXPECT_EQ(TakeError("Get : UI/Nothing는"), 2);
    EXPECT_TRUE(cache.Remove("Check"));
    EXPECT_FALSE(cache.Remove("Check"));

    EXPECT_FALSE(SimpleResourcePool<Spoon>::GetResource("Spoon"));
    EXPECT_EQ(TakeError("[SimpleResourcePool<Spoon>.GetResource]"), 1);
    // The same request succeeds once the file exists, with no cache cleared in between.
    WriteAsset("templates/Spoon.json", R"({ "Spoon": {} })");
    EXPECT_TRUE(SimpleResourcePool<Spoon>::GetResource("Spoon"));

    CachedAsset<Object> templates;
    const std::vector<std::string> paths{"", "Spoon"};
    templates.Caching(&paths);
    // The empty path is reported and skipped, and the path after it is still loaded.
    EXPECT_EQ(TakeError("가 Empty"), 1);
    const Ref<Object> spoon = templates.Get("Spoon");
    templates.Clear();
    EXPECT_FALSE(templates.IsCached("Spoon"));
    EXPECT_TRUE(spoon) << "templates are never unloaded";
}

TEST_F(ResourceTest, TemplatesAreCopiedByPathOrByNumber) {
    // The braces belong to the file's name: the pattern below replaces {0} with 7 and leaves {1}
    // as it stands.
    WriteAsset("templates/{1}Spoon7.json", R"({ "at": [5, 5, 5], "Spoon": {} })");
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Spoon>("Missing", nullptr));
    // A number needs a registered path pattern, and none exists for this type yet.
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Spoon>(7, nullptr));
    EXPECT_EQ(TakeError("pathFormat"), 1);
    // This template loads but has no Spoon, which is reported differently from a missing one.
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Spoon>("UI/Kit/Title", nullptr));
    EXPECT_EQ(TakeError("해당 컴포넌트를 찾을 수 없습니다. type: Spoon"), 1);

    PrefabLoader::Instance().AddResourcePathes({typeid(Spoon)}, {"{1}Spoon{0}"});
    const Spoon* spoon = ObjectUtil::LoadAndInstantiate<Spoon>(7, nullptr, {.position = {1, 0, 0}});
    ASSERT_TRUE(spoon);
    // The given position replaces the (5, 5, 5) from the template.
    EXPECT_TRUE(Testing::Near(spoon->Object().Position(), {1, 0, 0}));

    PrefabLoader::Instance().AddResourcePathes({typeid(Spoon)}, {"Fork{0}"});
    // The new pattern is not consulted while number 7 is still cached. After clearing, Fork7 is
    // sought and not found.
    EXPECT_TRUE(PrefabLoader::Instance().GetPrefab<Spoon>(7));
    PrefabLoader::Instance().ClearAllPrefabs<Spoon>();
    EXPECT_FALSE(PrefabLoader::Instance().GetPrefab<Spoon>(7));
    EXPECT_EQ(TakeError("type: Spoon,  path: Fork7"), 1);
}

TEST_F(ResourceTest, ACompleteSceneChangeKeepsTheApplicationAlone) {
    WriteAsset("scenes/Empty.json", "[]");
    Object::Create("App").AddComponent<Quillbarn::Core::App>().SetEnabled(false);
    // Being marked as kept does not save this object from a complete change, which leaves the App
    // object standing.
    Object::Create("Music").SetKept(true);
    SceneUtil::LoadSceneCompletely("Empty");
    Engine::Scenes::FinishLoading();
    EXPECT_TRUE(Find("App").IsActive());
    EXPECT_THROW(Find("Music"), Engine::MissingReference);
}

// Counting starts at 1, so that zero is no member and can mean that nothing was left to choose.
enum class Side { Heads = 1, Tails };
ENGINE_ENUM(Side, Heads, Tails)

TEST_F(ResourceTest, RandomMembersAvoidTheIgnoredOrGiveUp) {
    EXPECT_NE(EnumUtil::GetRandomValue<Side>(), Side{});
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Side::Heads), Side::Tails);
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Side>({Side::Heads, Side::Tails}), Side{});
    EXPECT_EQ(TakeError("enum: Side"), 1);
}

TEST(BufferedValueTest, OnlyADifferentValueCountsAsAChange) {
    BufferedValue value(5);
    EXPECT_EQ(value.Confirm(), 5);
    // Setting an equal value does not raise the change mark, whereas 6 does.
    value.SetValue(5);
    EXPECT_FALSE(value.IsChanged());
    value.SetValue(6);
    EXPECT_EQ(value.ToString(), "6, True");
}

}  // namespace
