/*
 * Exercises the update popup on two levels: the manager with its shipped view, and the helper that
 * loads whichever view the settings name. Callers pass a callback, and the tests collect the
 * answers to check who hears what and in which order. Presses come either through fed touches or
 * by raising a button's event directly. Template files and settings are replaced per test to bring
 * about the loading failures.
 */
#include <gmock/gmock.h>

#include "engine/Assets/Settings.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "framework/Core/App.h"
#include "framework/Core/AppUpdateNotify/AppUpdateNotifyManager.h"
#include "framework/Core/UpdateNotifyPopup/IUpdateNotifyPopupView.h"
#include "framework/Core/UpdateNotifyPopup/UpdateNotifySettings.h"
#include "tests/support/EngineTest.h"

namespace Quillbarn::Core {
namespace {

using namespace Engine;
using namespace AppUpdateNotify;
using testing::ElementsAre;
using UpdateNotifyTest = Testing::EngineTest;

/// Answers "update" when it is hidden, and says so twice.
class OwnNotice : public Component, public IUpdateNotifyPopupView {
    // The callback is kept rather than called, so nothing is answered until Hide runs.
    void Show(UpdateNotifyHelper::HideCallback onCloseCallback) override { answer = std::move(onCloseCallback); }
    void Hide() override {
        answer(UpdateNotifyHelper::EResult::Update);
        answer(UpdateNotifyHelper::EResult::Update);
    }

    UpdateNotifyHelper::HideCallback answer;
};
ENGINE_COMPONENT(OwnNotice)

TEST_F(UpdateNotifyTest, TheFirstCallerKeepsThePopupAndHearsTheFirstPress) {
    using enum AppUpdateNotifyManager::EResult;
    std::vector<std::pair<char, AppUpdateNotifyManager::EResult>> answers;
    const auto ask = [&](char caller) {
        AppUpdateNotifyManager::ShowPopup([&answers, caller](auto result) { answers.emplace_back(caller, result); });
    };
    App::SetLanguage(SystemLanguage::Thai);
    ask('a');
    // The popup is still open for the first caller, so this one is told AlreadyShowing at once.
    // That is why b comes before a in the final list.
    ask('b');
    Step();
    EXPECT_EQ(Find<Label>("Update/Face/Text").Text(), "อัปเดต");
    // A touch at the button's centre goes through layout and input handling, which raising OnClick
    // would bypass.
    Input::Feed::FingerDown(0, Find<UIRect>("Update").ScreenCenter());
    Input::Feed::FingerUp(0, Find<UIRect>("Update").ScreenCenter());
    Step(2);
    EXPECT_FALSE(Find("Update").IsActiveInScene());

    // A language value with no label of its own must still give the English text.
    App::SetLanguage(static_cast<SystemLanguage>(9));
    ask('c');
    EXPECT_EQ(Find<Label>("Update/Face/Text").Text(), "UPDATE");
    Find<Button>("NotNow").OnClick.Raise();
    // NotNow has already answered caller c, so this second press must add nothing to the list.
    Find<Button>("Update").OnClick.Raise();
    EXPECT_THAT(answers, ElementsAre(std::pair('b', AlreadyShowing), std::pair('a', Update), std::pair('c', NotNow)));
}

TEST_F(UpdateNotifyTest, EveryLanguageFitsAtItsFullSize) {
    using enum SystemLanguage;
    Screen::SetDisplaySize({720, 1280});
    for (const SystemLanguage language :
         {English, Japanese, Korean, ChineseSimplified, ChineseTraditional, German, French, Spanish, Thai, Indonesian,
          Portuguese, Arabic, Turkish, Italian, Russian}) {
        App::SetLanguage(language);
        AppUpdateNotifyManager::ShowPopup({});
        Step();
        for (const char* path : {"Title/Text", "Message", "Update/Face/Text", "NotNow/Face/Text"}) {
            Label& label = Find<Label>(path);
            const TextBlock block = label.Typeset();
            // A block size equal to the label's font size means that the text wasn't shrunk to
            // fit. The glyph check catches text that lays out to nothing.
            EXPECT_EQ(block.size, label.FontSize()) << static_cast<int>(language) << " " << label.Text();
            EXPECT_FALSE(block.glyphs.empty()) << static_cast<int>(language) << " " << path;
        }
        // Closing the popup lets the next language open a fresh one, as a request made while it is
        // open is only answered with AlreadyShowing.
        Find<Button>("NotNow").OnClick.Raise();
    }
}

TEST_F(UpdateNotifyTest, AFaultyViewIsReportedToTheCaller) {
    WriteAsset("templates/AppUpdateNotify/AppUpdateNotifyPopupView.json", "{}");
    std::optional<AppUpdateNotifyManager::EResult> answer;
    AppUpdateNotifyManager::ShowPopup([&](auto result) { answer = result; });
    // No frame is stepped in between, so the failure has to reach the callback before ShowPopup
    // returns.
    EXPECT_EQ(answer, AppUpdateNotifyManager::EResult::FailedToShow);
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST_F(UpdateNotifyTest, TheSettingsNameAGamesOwnView) {
    using enum UpdateNotifyHelper::EResult;
    WriteAsset("templates/Plain.json", "{}");
    WriteAsset("templates/Own.json", R"({"OwnNotice": {}})");
    EXPECT_FALSE(UpdateNotifyHelper::TryLoadView());
    EXPECT_EQ(TakeError("셋팅 로드에 실패"), 1);
    // The expected errors tell three failures apart: no path, a prefab that doesn't load, and a
    // prefab that loads without a view on it.
    for (const auto& [path, error] :
         {std::pair("", "경로가 없습니다"), {"Absent", "프리팹 로드에 실패"}, {"Plain", "찾지 못했습니다"}}) {
        Settings::Override(UpdateNotifySettings::SettingsPath, R"({"_viewPrefabPath": ")" + std::string(path) + "\"}");
        EXPECT_FALSE(UpdateNotifyHelper::TryLoadView());
        EXPECT_EQ(TakeError(error), 1);
    }

    Settings::Override(UpdateNotifySettings::SettingsPath, R"({"_viewPrefabPath": "Own"})");
    std::vector<UpdateNotifyHelper::EResult> answers;
    for (int caller = 0; caller < 2; ++caller)
        UpdateNotifyHelper::ShowPopup([&](auto result) { answers.push_back(result); });
    UpdateNotifyHelper::HidePopup();
    // OwnNotice only ever answers Update, so NotNow comes from the helper, which turns one of the
    // two callers away. The view's doubled answer must arrive once.
    EXPECT_THAT(answers, ElementsAre(NotNow, Update));
}

}  // namespace
}  // namespace Quillbarn::Core
