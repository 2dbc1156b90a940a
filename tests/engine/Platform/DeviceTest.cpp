/*
 * Checks which addresses reach the opener, which language a locale means, and how the screen's
 * safe area follows the chosen resolution.
 */
#include <gmock/gmock.h>

#include "engine/Platform/Device.h"
#include "engine/Platform/Links.h"
#include "engine/Platform/Screen.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using DeviceTest = Testing::EngineTest;

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    // Records the address instead of opening it; the comma expression then returns true.
    Links::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });
    for (const char* address : {"https://example.com/a?b=$(c)", "HTTP://example.com", "", "file:///etc/passwd",
                                "--help", "javascript:http://x", " https://example.com", "https://example.com/\nrm"}) {
        Links::Open(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/a?b=$(c)", "HTTP://example.com"));
}

TEST_F(DeviceTest, LocalesNameTheirLanguage) {
    EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), SystemLanguage::Korean);
    // "kok" begins with "ko" but is another code, so the whole part before the underscore must
    // match.
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Unknown);
    EXPECT_EQ(LanguageOfLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
}

TEST_F(DeviceTest, AChosenResolutionScalesTheSafeAreaAndHoldsUntilTheDisplayChanges) {
    Screen::SetDisplaySize({1080, 2340});
    Screen::SetCoveredEdges(0, 60, 0, 120);
    Screen::SetResolution(540, 1170);
    Screen::SetDisplaySize({1080, 2340});
    // Half the resolution halves the covered edges to 30 and 60, which leaves 1170 - 30 - 60 =
    // 1080. Repeating the same display size has not undone the choice.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 30, 540, 1080}));
    Screen::SetDisplaySize({2340, 1080});
    EXPECT_EQ(Screen::Size(), (PixelSize{2340, 1080}));
}

}  // namespace
}  // namespace Engine
