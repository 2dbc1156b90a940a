/*
 * Checks the ad manager in front of its adapters: how requests are refused, answered and replaced,
 * and how remote values pace interstitials. Rewarded requests go through AskRewarded, which
 * gathers the answers in codes, while paced interstitials are judged by the last funnel event in
 * the journal. Once the manager is started, rewarded answers arrive in a later step, so tests let
 * time run before they read codes.
 */
#include "engine/Core/Json.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Device.h"
#include "engine/UI/Label.h"
#include "framework/Ads/AdTestUI.h"
#include "framework/Ads/Adopter/EditorAdapter.h"
#include "framework/Ads/AmazonSetting.h"
#include "framework/Core/User.h"
#include "tests/support/AdsFixture.h"

namespace Quillbarn::Ads {
namespace {

using namespace testing;
using enum AdManager::Code;

/// Answers twice, and inside the request.
class HastyAdapter : public Adapter::EditorAdapter {
    // Both calls come before the request returns; the manager has to defer the first and drop the
    // second.
    void ShowRewardedVideo(RewardedCallback callback, const std::string&, bool, float) override {
        callback(REWARED);
        callback(FAIL);
    }
};

class AdManagerTest : public Testing::AdsFixture {
protected:
    void AskRewarded(std::function<void()> then = [] {}) {
        // Records the code before running then, so the answer to a nested request lands behind the
        // one that caused it.
        const auto note = [this, then](AdManager::Code code) {
            codes.push_back(code);
            then();
        };
        AdManager::ShowRewardedVideo(note, "p", true, 5);
    }

    /// The last step of the funnel that one paced request reached at once.
    std::string FunnelEnd() {
        // Empties the journal first, so that back() belongs to this request. At least one funnel
        // event must follow.
        journal.Take();
        AdManager::ShowInterstitialByCondition({}, "p");
        return journal.Take({"LogEvent name=ADFN"}).back();
    }

    std::vector<AdManager::Code> codes;
};

TEST_F(AdManagerTest, RefusesAtOnceBeforeInitAndStartsOnlyOnce) {
    AskRewarded();
    EXPECT_THAT(codes, ElementsAre(FAIL));

    int done = 0;
    AdManager::Init([&] { ++done; });
    AdManager::Init([&] { ++done; });
    // The second call starts nothing new but still has its callback run.
    EXPECT_EQ(done, 2);
    EXPECT_THAT(journal.Take({"AdMediation.Initialize"}), SizeIs(1));
}

TEST_F(AdManagerTest, HandsAnAnswerOnOnceInItsOwnStepAndKeepsANestedRequest) {
    AdManager::Init(std::make_unique<HastyAdapter>());
    AskRewarded([this] { AskRewarded(); });
    EXPECT_THAT(codes, IsEmpty());
    Step();
    EXPECT_THAT(codes, ElementsAre(REWARED));
    Step(5);
    EXPECT_THAT(codes, ElementsAre(REWARED, REWARED));
}

TEST_F(AdManagerTest, AReplacedRequestsAnswerDoesNotReachTheNewCaller) {
    mediation.ScriptOf("LoadRewarded").delay = 2;
    StartAds();
    AskRewarded();
    // Replaces the request that is still waiting for its two-second load.
    AskRewarded();
    WatchAd(5.1);
    EXPECT_THAT(codes, ElementsAre(REWARED));
}

TEST_F(AdManagerTest, TheFunnelShowsWhichRuleRefused) {
    AllowInterstitials();
    StartAnalytics();
    AdManager::Init(std::make_unique<Adapter::EditorAdapter>());
    // The last ad is set to now, so a cool-down would refuse the requests below wherever it
    // applied.
    Core::User::SetLastAdTime(Engine::Time::Local());

    SetRemote("IS_ON", "yes");
    EXPECT_THAT(FunnelEnd(), HasSubstr("2_ON"));
    SetRemote("IS_ON", "2");
    SetRemote("IS_START_LV", "2");
    EXPECT_THAT(FunnelEnd(), HasSubstr("3_LV"));
    SetRemote("IS_START_LV", "1");
    EXPECT_THAT(FunnelEnd(), HasSubstr("6_TRY")) << "an installation's first request skips the cool-down";

    SetRemote("IS_INTERVAL", "2");
    clock->Advance(4.9);
    // With IS_INTERVAL at 2, a request is refused after 4.9 seconds and passes after 5.1.
    EXPECT_THAT(FunnelEnd(), HasSubstr("4_INTER"));
    clock->Advance(0.2);
    EXPECT_THAT(FunnelEnd(), HasSubstr("6_TRY"));
}

TEST_F(AdManagerTest, AWindowLetsOneMoreThanItsCountPass) {
    AllowInterstitials();
    SetRemote("IS_N_SECSHOW", "60;2;9");
    Core::User::SetLastAdTime({});
    // The window is 60 seconds with a count of 2: the third request still passes, the fourth and
    // fifth are refused and logged.
    for (const bool allowed : {true, true, true, false, false}) EXPECT_EQ(AdManager::CheckInterstitial(1), allowed);
    EXPECT_EQ(AdManager::CurrentAdCounter(), 4);
    EXPECT_EQ(CountLogged("More than 2 impressions were called per 60 seconds."), 2);

    clock->Advance(61);
    EXPECT_TRUE(AdManager::CheckInterstitial(1));
    // A value without its further fields is an error and does not switch the rule off.
    SetRemote("IS_N_SECSHOW", "60");
    EXPECT_THROW(AdManager::CheckInterstitial(1), Engine::DataError);
}

TEST_F(AdManagerTest, AFurtherNetworksIdsFollowThePlatform) {
    EXPECT_EQ(AmazonSetting::Instance(), nullptr);
    Restart();
    WriteAsset("settings/Quillbarn/AmazonSetting.json",
               R"({"_aosPlatformInfo": {"Id": "a"}, "_iosPlatformInfo": {"Id": "i", "SlotIds": {"Banner": "b"}}})");
    ASSERT_NE(AmazonSetting::Instance(), nullptr);
    EXPECT_EQ(AmazonSetting::Instance()->AppId(), "a");
    // The setting loaded above now answers from its iOS block.
    Engine::Device::SetPlatform(Engine::PlatformName::IPhone);
    EXPECT_EQ(AmazonSetting::Instance()->BannerSlotId(), "b");
}

TEST_F(AdManagerTest, TheTestPanelDrivesTheManager) {
    AdTestUI::Create();
    // A second Create must not open a second panel.
    AdTestUI::Create();
    Step();
    EXPECT_THAT(Engine::Scenes::FindAll<AdTestUI>(), SizeIs(1));
    Tap("ShowInterstitial");
    StartAds();
    Tap("ShowRewarded");
    WatchAd(5.1);
    EXPECT_EQ(Find<Engine::Label>("Lines/Log").Text(),
              "\nAdManager.ShowInterstitial\nAdManager is disabled\nAdManager.ShowRewardedVideo"
              "\nAdManager.ShowRewardedVideo.onComplete : REWARED");

    Tap("ShowInterstitial");
    Tap("Panel/Close");
    WatchAd(1);
    EXPECT_FALSE(IsOnScreen("AdTestUI"));
}

}  // namespace
}  // namespace Quillbarn::Ads
