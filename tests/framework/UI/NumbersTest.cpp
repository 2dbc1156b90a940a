/*
 * Checks counters that run up to a new amount while icons fly into them, and printers that spell
 * numbers with pictures. The counter tests set a global amount, whose event reaches each
 * subscribed counter, then run frames and compare the label or the recorded values with that
 * amount. The printer tests read the text back from the names of the sprites on show, once for
 * each way of pooling the glyphs. Both groups use the scene StudioKit/Numbers, loaded in the
 * fixture's constructor.
 */
#include <algorithm>

#include "KitFixture.h"
#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/UI/Controls/Button.h"
#include "framework/UI/CurrencyHUDBase.h"
#include "framework/UI/ImageText/ImageTextManager.h"
#include "framework/UI/ImageText/PrintImageText.h"
#include "framework/UI/ImageText/PrintImageTextWithFixedImageComponents.h"

namespace Quillbarn::UI {
namespace {

using namespace Engine;
using namespace testing;

template <class Value>
struct Purse {
    // The amount is stored before the event is raised, so a listener that reads the amount instead
    // of its argument sees the new value too.
    static void Set(const Value& value) { Global<Purse>().changed.Raise(Global<Purse>().amount = value); }

    Value amount = 0;
    Event<Value> changed;
};

// Ties a counter to the purse of its value type and records what the counter's hooks are told, so
// that a test can look at the whole run of values and not just the last.
template <class Value>
class CounterOf : public CurrencyCounter<Value> {
public:
    std::vector<Value> shown;
    int arrivals = 0;
    int buzzes = 0;

private:
    // NOLINTBEGIN(bugprone-reserved-identifier): the hooks' names are the counter's own
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++arrivals; }
    void PlayHaptic() override { ++buzzes; }
    void RegistEvent(CurrencyCounter<Value>::Callback callback) override {
        // The subscription is filed under this counter, which is how UnregistEvent finds it again
        // without keeping the callback.
        Global<Purse<Value>>().changed.Subscribe(this, callback);
    }
    void UnregistEvent() override { Global<Purse<Value>>().changed.Unsubscribe(this); }
    void _ApplyValue_ForUI(const Value& value) override { shown.push_back(value); }
    Value GetCurrencyValue_FromUserData() override { return Global<Purse<Value>>().amount; }
    // NOLINTEND(bugprone-reserved-identifier)
};

// Scenes name a component by a plain word, as in "LongCounter", so each value type gets a class of
// its own to register.
class PurseCounter : public CounterOf<int> {};
ENGINE_COMPONENT(PurseCounter)
class LongCounter : public CounterOf<std::int64_t> {};
ENGINE_COMPONENT(LongCounter)
class BigCounter : public CounterOf<BigInteger> {};
ENGINE_COMPONENT(BigCounter)

class CounterTest : public KitFixture {
protected:
    CounterTest() { LoadScene("StudioKit/Numbers"); }

    static const std::string& Shown(const std::string& counter) { return Find<Label>(counter + "/Text").Text(); }
    // The pool keeps idle icons as children too, so only those in use are counted.
    static auto Flying(std::string_view effector) {
        return std::ranges::count_if(Find(effector).GetComponentsInChildren<CurrencyParticle>(),
                                     [](const auto& icon) { return icon->IsUsed(); });
    }
};

// After 0.4 seconds the counter behind has already jumped to 1280, while the front one still shows
// 0 and waits for its 30 icons to land.
TEST_F(CounterTest, CoinsFlyIntoTheNewestCounterWhichCountsAsTheyLand) {
    Find<Button>("Earn").OnClick.Subscribe(this, [] { Purse<int>::Set(1280); });
    const auto& front = Find<PurseCounter>("Front");
    Play("tap Earn\nwait 0.4");
    EXPECT_EQ(Shown("Behind"), "1280");
    EXPECT_EQ(Shown("Front"), "0");
    EXPECT_EQ(Flying("Front/Coins"), 30);

    ASSERT_TRUE(RunUntil([&] { return front.arrivals >= 3; }));
    // Gives the label a little time to move after the third arrival, so that a value strictly
    // between 0 and 1280 is caught.
    Step(2);
    EXPECT_THAT(front.shown.back(), AllOf(Gt(0), Lt(1280)));
    EXPECT_GT(Find("Front/Icon").LocalScale().x, 1);
    Shoot("Coins");

    RunFor(1);
    EXPECT_EQ(Shown("Front"), "1280");
    EXPECT_TRUE(std::ranges::is_sorted(front.shown));
    EXPECT_EQ(front.arrivals, 30);
    // The buzzes are far fewer than the 30 arrivals, so they do not follow each icon.
    EXPECT_THAT(front.buzzes, AllOf(Ge(2), Le(5)));
    EXPECT_EQ(Find("Front/Icon").LocalScale(), Vec3(1));
}

// Each round gains 100, disturbs the flight and allows 2 seconds for the label to settle. The
// order matters: the effect stays off for the round that expects it off, and once it is destroyed
// no later entry may look it up. The whole range comes last because another gain of 100 on top of
// INT32_MAX would overflow.
TEST_F(CounterTest, WhateverHappensToAGainTheCounterEndsOnTheValue) {
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"a loss in the same frame", [] { Purse<int>::Set(Global<Purse<int>>().amount - 30); }},
        {"icons hidden", [] { Find<CurrencyEffector>("Front/Coins").HideAllParticle(); }},
        {"counter switched off and on", [] { Find("Front").SetActive(false), Find("Front").SetActive(true); }},
        {"effect switched off", [] { Find("Front/Coins").SetActive(false); }},
        {"effect already off", [] {}},
        {"effect destroyed", [] { Find("Front/Coins").Destroy(); }},
        {"the whole range", [] { Purse<int>::Set(INT32_MIN), Purse<int>::Set(INT32_MAX); }}};
    for (const auto& [name, mishap] : mishaps) {
        Purse<int>::Set(Global<Purse<int>>().amount + 100);
        mishap();
        RunFor(2);
        EXPECT_EQ(Shown("Front"), Text::Of(Global<Purse<int>>().amount)) << name;
    }
    // An amount below zero is shown as 0, and without running a frame.
    Purse<int>::Set(-5);
    EXPECT_EQ(Shown("Front"), "0");
}

// Both amounts need more digits than a double can hold, so counting in floating point would spoil
// the end of the number. The step from 7 must also pass through more than 10 values on its way
// instead of jumping.
TEST_F(CounterTest, WideCountersCountToEveryDigit) {
    Scenes::Add(R"([{"name": "Long", "Label": {}, "LongCounter": {"_valueTMP": "."}},
                    {"name": "Big", "template": "UI/Studio/CoinCounter", "BigCounter": {"_fx": "./Coins", "_valueTMP": "./Text"}}])");
    Purse<BigInteger>::Set(7);
    EXPECT_EQ(Flying("Big/Coins"), 5);
    Purse<BigInteger>::Set(*BigInteger::Parse("123456789012345678901234567890"));
    Purse<std::int64_t>::Set(INT64_MAX);
    RunFor(2);
    EXPECT_EQ(Shown("Big"), "123456789012345678901234567890");
    EXPECT_EQ(Find<Label>("Long").Text(), "9223372036854775807");
    EXPECT_TRUE(std::ranges::is_sorted(Find<LongCounter>("Long").shown));
    EXPECT_GT(Find<BigCounter>("Big").shown.size(), 10u);
}

TEST_F(CounterTest, ThePoolOfIconsGrowsInBlocksUpToItsCeiling) {
    // Each row gives the block size, the icons asked for, the pool afterwards and the icons in
    // flight. The pool starts at 100: asking for 130 adds one block of 50 and makes 150, asking
    // for 500 stops at 300, and a block of 0 leaves 100 to fly.
    const std::tuple<int, int, int, int> cases[] = {
        {50, 130, 150, 130}, {50, 500, 300, 300}, {0, 130, 100, 100}, {50, -3, 100, 0}};
    for (const auto& [block, asked, pool, flying] : cases) {
        // Doubled braces are literal ones to the formatter, so only {0} is replaced.
        Scenes::Add(Text::Format(R"([{{"name": "Fx", "UIRect": {{}}, "CurrencyEffector": {{"_autoInitOnStart": true,
            "_particleOrigin": "UI/Studio/Coin", "_autoGenerateCount": {0}}}}}])",
                                 block));
        Step();
        Find<CurrencyEffector>("Fx").Play(asked, {});
        EXPECT_EQ(std::ssize(Find("Fx").GetComponentsInChildren<CurrencyParticle>()), pool);
        EXPECT_EQ(Flying("Fx"), flying);
        Find("Fx").Destroy();
        Step();
    }
}

/// With shared pools, and with a set for each printer.
class GlyphTest : public KitFixture, public WithParamInterface<bool> {
protected:
    // The setting is overridden before the scene is loaded, so that the printers already find it
    // when they are set up.
    GlyphTest() {
        if (GetParam()) Settings::Override(ImageTextSetting::SettingsPath, R"({"_setInnerObjectPool": true})");
        LoadScene("StudioKit/Numbers");
    }

    // Reads a row of images back as text, in child order. Digits are sprites named after
    // themselves, four marks are translated, and other names are kept whole, such as the "Well"
    // expected from the fixed printer.
    static std::string Spelled(std::string_view row) {
        const OrderedMap<std::string, std::string> marks{
            {"Comma", ","}, {"Period", "."}, {"Plus", "+"}, {"Minus", "-"}};
        std::string text;
        for (const Engine::Ref<Image>& image : Find(row).GetComponentsInChildren<Image>()) {
            const std::string& name = image->Sprite()->Name();
            text += marks.Contains(name) ? marks.At(name) : name;
        }
        return text;
    }

    static std::string Printed(const std::string& printer, auto value) {
        Find<PrintImageText>(printer).PrintText(value);
        return Spelled(printer + "/Parent");
    }
};
INSTANTIATE_TEST_SUITE_P(Pools, GlyphTest, Bool());

TEST_P(GlyphTest, NumbersAreSpelledFromPooledGlyphs) {
    // INT32_MIN is here because its positive counterpart does not fit an int. Floats get two
    // rounded decimals, so 1.999 becomes 2.00, and the printer "Digits" leaves out the minus.
    for (const auto& [value, text] :
         {std::pair{0, "+0"}, {-1234, "-1,234"}, {999999999, "+999,999,999"}, {INT32_MIN, "-2,147,483,648"}}) {
        EXPECT_EQ(Printed("Signed", value), text);
    }
    for (const auto& [value, text] :
         {std::pair{0.25f, "0.25"}, {1.05f, "1.05"}, {1.999f, "2.00"}, {-1200.5f, "1,200.50"}}) {
        EXPECT_EQ(Printed("Digits", value), text);
    }
    EXPECT_EQ(Printed("Small", 1111111), "1111111");
    // Printing the same number again must take its glyphs from the pool, so the number of objects
    // stays the same.
    const int objects = Scenes::ObjectCount();
    Printed("Small", 1111111);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(Scenes::FindObject("ImageTextPools") == nullptr, GetParam());

    // Loads the scene a second time, after the pools have been used, to see that the new printers
    // still spell correctly.
    LoadScene("StudioKit/Numbers");
    EXPECT_EQ(Printed("Digits", 1234567890), "1,234,567,890");
    EXPECT_EQ(Printed("Signed", 1042.75f), "+1,042.75");
    EXPECT_EQ(Printed("Small", 1111111), "1111111");
    if (GetParam()) return;

    // This printer has three places: 12345 keeps its last three digits, 35 leaves one place
    // unused, and a negative number shows none.
    for (const auto& [value, text] : {std::pair{-7, ""}, {0, "0"}, {12345, "345"}, {35, "35"}}) {
        Find<PrintImageTextWithFixedImageComponents>("Fixed").PrintWithFixedImageComponent(value);
        EXPECT_EQ(Spelled("Fixed"), std::string("Well") + text);
    }
    Step();
    Shoot("Glyphs");
}

// One printer has no canvas above it, one names an unknown theme and one has no theme. Each of the
// four errors must be logged exactly once, and the two under the canvas must spell nothing.
TEST_P(GlyphTest, ABadSetUpIsLoggedAndPrintsNothing) {
    Scenes::Add(R"([{"name": "Loose", "PrintImageText": {"_theme": "Theme01"}}, {"Canvas": {}, "children": [
        {"name": "Unknown", "PrintImageText": {"_theme": "Theme03"}}, {"name": "Unset", "PrintImageText": {}}]}])");
    Step();
    TakeError("Theme is None");
    Find<PrintImageText>("Loose").PrintText(1);
    EXPECT_EQ(Printed("Unknown", 1) + Printed("Unset", 1), "");
    for (const char* error : {"No Parent Canvas", "no init complete", "there is no type : Theme03", "Please, Set"}) {
        EXPECT_EQ(TakeError(error), 1) << error;
    }
}

}  // namespace
}  // namespace Quillbarn::UI
