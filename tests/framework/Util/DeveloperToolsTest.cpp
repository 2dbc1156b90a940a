/*
 * Checks the tools for development builds: the cheat panel, the lines logged over the screen and
 * the frame meter. A test first chooses the kind of build, then registers cheats or log lines, and
 * works the panel through the script driver or collects the overlay's labels. The cheats' last
 * group and values go to a file, which the tests read, write in advance or expect to be absent.
 */
#include "../UI/KitFixture.h"
#include "engine/Assets/Settings.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Controls/Slider.h"
#include "engine/UI/ImmediateLabels.h"
#include "engine/UI/Pointer/HitTest.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Util/Cheat/CheatManager.h"
#include "framework/Util/Cheat/CheatView.h"
#include "framework/Util/FrameHelper.h"
#include "framework/Util/ScreenLogPrinter.h"

namespace Quillbarn::Util::Cheat {
namespace {

using namespace Engine;
using namespace testing;
namespace FileSaveUtil = Core::FileSaveUtil;

// The values run against the order of declaration, so mixing up a group's value with its position
// would show.
enum class Group { Street = 2, Chef = 1 };
ENGINE_ENUM(Group, Street, Chef)

class DeveloperToolsTest : public KitFixture {
protected:
    static constexpr std::string_view File = "cheat_metafile.json";

    static CheatManager<Group>& Cheats() { return CheatManager<Group>::Instance(); }
    static std::vector<ImmediateLabel> Overlay() { return Global<ImmediateLabels>().Collect(); }

    // The setting is overridden before anything touches the tools, since it decides whether the
    // cheat groups are set up at all.
    static void Develop(bool development = true) {
        Settings::Override(BuildTools::BuildSetting::SettingsPath,
                           development ? R"({"_dev": true})" : R"({"_dev": false})");
        Scenes::Add(R"([{"Camera": {}}])");
    }

    // Registers one row of each kind in the same group. Each action adds its value to ran, and the
    // label reads the size of ran back, so the panel itself shows how many have run.
    void OpenPanel() {
        const auto note = [this](const auto& value) { ran.push_back(Text::Of(value)); };
        EXPECT_EQ(Cheats().RegisterButton(Group::Chef, "Refill",
                                          "Fills the basket with carrots, as high as the chef can carry them.",
                                          [note] { note("refill"); }),
                  3);
        Cheats().RegisterCheckBox(Group::Chef, "Tireless", "", note);
        Cheats().RegisterInputField(Group::Chef, "Money", "", note);
        Cheats().RegisterSlider(Group::Chef, "Speed", "", note);
        Cheats().RegisterLabel(Group::Chef, "Calls", "", [this] { return Text::Of(ran.size()); });
        Cheats().Show();
        Step();
    }

    std::vector<std::string> ran;
};

TEST_F(DeveloperToolsTest, EveryKindOfRowRunsItsCheatAndItsStatusSurvivesARestart) {
    Develop();
    OpenPanel();
    EXPECT_EQ(Find<Label>("BuildVersion/Line/Value").Text(), "1.0.0");
    Play("tap Chef\ntap Refill/Line/Run\ntap Refill/Line/Info\ntap Tireless/Line/Box\ntap Field");
    Input::Feed::Text("50");
    Play("wait 0.1\ntap Money/Line/Run\ndrag Handle Speed/Line/Run\ntap Speed/Line/Run\nwait 0.3");
    // Tapping the box runs its cheat at once, while the text and the slider wait for their Run
    // buttons. Info adds nothing.
    EXPECT_THAT(ran, ElementsAre("refill", "True", "50", "10"));
    EXPECT_EQ(Find<Label>("Calls/Line/Value").Text(), "4");
    EXPECT_EQ(Find<Label>("Field/Text").Text(), "");
    FrameHelper::Init(true, 5);
    ScreenLogPrinter::Instance().GetPrinterHandler("Customers").SetLog("12");
    Step(10);
    Shoot("Cheats");
    EXPECT_THAT(FileSaveUtil::Load(File, true, true),
                AllOf(StartsWith(R"({"LastSelectGroupIndex":1,"CheatStatusDatas":[)"),
                      HasSubstr(R"({"GroupCheatHash":2044469163,"Status":"50"})")));
    // After a restart the cheats have to be registered again; what comes back from the file is the
    // chosen group and the last values. The typed 50 returns as the field's placeholder, not as
    // its text.
    Restart();
    Develop();
    OpenPanel();
    EXPECT_EQ(Find<Image>("Row/Chef").Color(), CheatGroupButton::COLOR_SELECTED);
    EXPECT_TRUE(Find("Box/Check").IsActive());
    EXPECT_EQ(Find<Label>("Field/Placeholder").Text(), "50");
    EXPECT_EQ(Find<Slider>("Line/Slider").Value(), 10);
    Play("tap Close");
    // Nothing in the middle of the screen catches a touch once the panel is closed.
    EXPECT_FALSE(HitTest({360, 640}));
}

TEST_F(DeveloperToolsTest, CheatsMayUnregisterThemselvesAndBadOnesAreRefused) {
    Develop();
    // No group answers to the saved index 7, and the panel must still open.
    FileSaveUtil::Save(File, R"({"LastSelectGroupIndex": 7})", true, true);
    int id = 0;
    // The word is read after the cheat has removed itself. At 40 letters it is normally stored on
    // the heap, so if the running function were destroyed too early, the read would touch freed
    // memory. The id is captured by reference because it is known only after registration returns.
    id = Cheats().RegisterButton(Group::Street, "Once", "", [&, word = std::string(40, 'x')] {
        Cheats().UnRegister(id);
        ran.push_back(word);
    });
    EXPECT_EQ(Cheats().RegisterButton(Group::Street, "Once", "", Delegate{}), -1);
    EXPECT_EQ(TakeError("동일한 이름의 치트가 존재합니다.groupType(Street)Name(Once)"), 1);
    // A cheat without an action may be registered, and running it does nothing.
    Cheats().RegisterButton(Group::Street, "Idle", "", nullptr);
    Cheats().Show();
    Play("wait 0.1\ntap Once/Line/Run\ntap Idle/Line/Run\ntap Street");
    EXPECT_THAT(ran, ElementsAre(std::string(40, 'x')));
    EXPECT_FALSE(Scenes::FindObject("Once"));

    // This label empties the list while the panel is asking for its text, with another row still
    // behind it. No rows may be left afterwards.
    Cheats().RegisterLabel(Group::Chef, "Ruin", "", [] { return Cheats().UnRegisterAll(), std::string(); });
    Cheats().RegisterLabel(Group::Chef, "After", "", nullptr);
    Play("tap Chef\ntap Street");
    EXPECT_EQ(Find("Cheats/Rows").ChildCount(), 0);
}

TEST_F(DeveloperToolsTest, AReleaseBuildShowsAndSavesNothing) {
    Develop(false);
    const int objects = Scenes::ObjectCount();
    EXPECT_EQ(Cheats().RegisterButton(Group::Chef, "Refill", "", [] {}), -1);
    EXPECT_EQ(TakeError("해당 그룹이 초기화되지 않았습니다."), 1);
    Cheats().Show();
    Cheats().Hide();
    ScreenLogPrinter::Instance().GetPrinterHandler("Secret").SetLog("text");
    // Switching the overlay off and on again must not bring it to life in a release build.
    ScreenLogPrinter::Instance().SetUseDebugLogScreen(false);
    ScreenLogPrinter::Instance().SetUseDebugLogScreen(true);
    Step();
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_THAT(Overlay(), IsEmpty());
    EXPECT_FALSE(FileSaveUtil::Exists(File, true));
}

TEST_F(DeveloperToolsTest, OverlayLinesStartBelowTheNotchAndCycleTheirColours) {
    Develop();
    Screen::SetCoveredEdges(0, 0, 0, 90);
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "a"}) printer.GetPrinterHandler(key).SetLog("up");
    printer.SetUseDebugLogScreen(false);
    EXPECT_THAT(Overlay(), IsEmpty());
    printer.SetUseDebugLogScreen(true);

    const std::vector<ImmediateLabel> labels = Overlay();
    // The eight calls use seven keys, as "a" comes twice and only updates its line. Each line is
    // made of 5 labels, and the checks read the last of each five.
    ASSERT_EQ(labels.size(), 7u * 5);
    EXPECT_EQ(labels[4].text, "[a] up");
    // The covered 90 at the top plus a margin of 15 give 105, and the next line follows 32 lower.
    EXPECT_EQ(labels[4].area.Min(), Vec2(15, 105));
    EXPECT_EQ(labels[9].area.y, 137);
    EXPECT_NE(labels[9].color, labels[4].color);
    // Label 34 belongs to the seventh line, where the colours have come round to the first again.
    EXPECT_EQ(labels[34].color, labels[4].color);
}

TEST_F(DeveloperToolsTest, TheMeterForgetsStartUpAndAnnouncesChangesOfItsAverage) {
    Develop();
    RunFor(1);
    std::vector<float> averages;
    FrameHelper::AddOnChangeFrameListener(this, [&](float average) { averages.push_back(average); });
    FrameHelper::Init(true, 10);
    Step(10);
    // The first ten frames are left out, and only the ten after them make an average.
    EXPECT_THAT(averages, IsEmpty());
    Step(10);
    // A frame that takes no time must not upset the figures, though its rate cannot be worked out
    // by division.
    runtime->Frame(0);
    EXPECT_THAT(averages, ElementsAre(FloatNear(60, 0.01)));
    EXPECT_EQ(Overlay().back().text, "[FPS] MIN: 60,  MAX: 60,  AVG: 60");
}

}  // namespace
}  // namespace Quillbarn::Util::Cheat
