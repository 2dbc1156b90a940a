/*
 * Checks the helper calls for interstitials, rewarded videos, banners and the ad on resume, from
 * request to answer. A request carries an owner and a callback; callbacks are gathered in ended
 * and rewards, listener calls in heard, because the two can differ. What the services were told is
 * read back from the journal, which some tests empty first to leave out the start-up calls.
 * Interstitials need the pacing rules of AllowInterstitials, without which a request throws.
 */
#include "engine/Core/Json.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Ads/AdsHelperPaused.h"
#include "tests/support/AdsFixture.h"

namespace Quillbarn::LaunchOps::Ads {
namespace {

using namespace AdsHelper;
using namespace testing;

class AdsHelperTest : public Testing::AdsFixture {
protected:
    AdsHelperTest() {
        Interstitial::AddListner(this, [this] { ++heard; });
        RewardedVideo::AddListner(this, [this] { ++heard; });
    }

    void AskInterstitial() {
        Interstitial::Show(EInterstitialPlacement::Unknown, this, [this] { ++ended; });
    }

    void AskRewarded(Engine::Owner owner) {
        RewardedVideo::Show(ERewardedPlacement::Inventory, owner, [this](bool earned) { rewards.push_back(earned); });
    }

    /// The values of one parameter in the journal's calls that contain the text.
    std::string Values(std::string_view parameter, std::string_view containing) {
        // The parameter has to occur in each matching call. A value at the end of the text is
        // taken with its closing brace.
        std::vector<std::string> values;
        for (const std::string& call : journal.Take({containing})) {
            const size_t start = call.find(parameter) + parameter.size();
            values.push_back(call.substr(start, call.find(' ', start) - start));
        }
        return Engine::Text::Join(values, " ");
    }

    /// Whether a pause of that length ends in the resume ad.
    bool GreetedAfter(double seconds) {
        // Older lines would otherwise count as the ad of this pause.
        logged.clear();
        runtime->SetPaused(true);
        clock->Advance(seconds);
        runtime->SetPaused(false);
        return CountLogged("ShowAdIfAvailable") > 0;
    }

    int ended = 0;
    int heard = 0;
    std::vector<bool> rewards;
};

TEST_F(AdsHelperTest, AWatchedVideoPaysAndIsReportedTwice) {
    StartAds();
    AskRewarded(this);
    // Comes while the first request is open and gets no answer of its own.
    AskRewarded(this);
    WatchAd(5.1);

    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_EQ(heard, 1);
    // One video reports Show and Complete twice. The second request is not the reason: the next
    // test asks once and also sees Show Show.
    EXPECT_EQ(Values("action=", "name=ad_rv"), "Show Show RevenuePaid Complete Complete");
    EXPECT_FALSE(IsOnScreen("HouseRewarded"));
}

TEST_F(AdsHelperTest, AVideoLeftEarlyDoesNotPay) {
    StartAds();
    AskRewarded(this);
    // Closing at 4.5 seconds is too early, while 5.1 earns the reward.
    WatchAd(4.5);

    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Values("action=", "name=ad_rv"), "Show Show RevenuePaid FailedToShow");

    AskRewarded(this);
    RunFor(1);
    Engine::Input::Feed::KeyDown(Engine::Key::Escape);
    RunFor(0.6);
    EXPECT_THAT(rewards, ElementsAre(false, false));
}

TEST_F(AdsHelperTest, WithoutFillTheAnswerComesAfterFiveSeconds) {
    mediation.ScriptOf("LoadRewarded").failures = Services::Script::Always;
    StartAds();
    journal.Take();
    AskRewarded(this);
    RunFor(4.9);
    EXPECT_THAT(rewards, IsEmpty());
    RunFor(0.3);

    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_FALSE(RewardedVideo::IsShowing());
    EXPECT_EQ(Values("action=", "name=ad_rv"), "Show FailedToLoad FailedToShow FailedToShow");
}

TEST_F(AdsHelperTest, ACallerThatIsGoneIsSkippedAndTheCallStillCompletes) {
    StartAds();
    // The temporary Tracked dies at the end of this statement, so the owner is gone before the
    // answer comes.
    AskRewarded(Engine::Tracked());
    WatchAd(5.1);

    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(RewardedVideo::IsShowing());
}

TEST_F(AdsHelperTest, AnInterstitialComesClosesAndStartsTheCoolDown) {
    AllowInterstitials();
    StartAds();
    journal.Take();
    AskInterstitial();
    WatchAd(2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Values("name=", "EventAnalytics"),
              "ad_interstitial ADFN_ISC_S ADFN_ISC_1_CHECK ADFN_ISC_2_ON ADFN_ISC_3_LV ADFN_ISC_4_INTER ADFN_ISC_5_N_N "
              "ad_interstitial ADFN_ISC_6_TRY ADFN_ISC_7_CALLBACK ADFN_ISC_8_ID ADFN_ISC_9_READY ADFN_ISC_10_CALL "
              "ad_impression ADFN_ISC_E ad_interstitial");

    // Still inside the cool-down, so the next request is answered at once.
    clock->Advance(58);
    AskInterstitial();
    EXPECT_EQ(ended, 2);
    // Runs past the thirty-second fail-safe, which must not answer a finished request again, and
    // out of the cool-down.
    RunFor(31);
    EXPECT_EQ(heard, 2);

    AskInterstitial();
    WatchAd(1);
    EXPECT_EQ(Values("trace=", "Traces.Stop"), "QB_IS_SHOW QB_IS_COMPLETE QB_IS_LOAD");
}

TEST_F(AdsHelperTest, TheFailSafeAnswersAfterThirtySeconds) {
    StartAds();
    // The request is on record before this throws, so the fail-safe still answers it.
    EXPECT_THROW(AskInterstitial(), Engine::DataError) << "there are no pacing rules";
    RunFor(29.9);
    EXPECT_EQ(ended, 0);
    RunFor(0.2);
    EXPECT_EQ(ended, 1);

    AllowInterstitials();
    AskInterstitial();
    // The ad outlasts the fail-safe. The caller still gets one answer, while the listeners have
    // heard one call more than the callers in total.
    WatchAd(40);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(heard, 3);
}

TEST_F(AdsHelperTest, ARequestMadeInsideACallbackKeepsItsOwn) {
    AllowInterstitials();
    StartAds();
    Interstitial::Show(EInterstitialPlacement::Unknown, this, [this] {
        // Moves past the cool-down, so that the nested request is allowed.
        clock->Advance(61);
        AskInterstitial();
    });
    WatchAd(1);
    // The outer callback does not count itself; the nested one has to survive the end of the outer
    // call.
    EXPECT_EQ(ended, 0);
    WatchAd(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(AdsHelperTest, SkippedAdsAnswerAtOnceWithoutAnEvent) {
    SetBuildSettings(R"({"_dev": true})");
    // No ads are started in this test: all three kinds of skip answer without the service.
    Interstitial::ShowWithProb(EInterstitialPlacement::Unknown, "NO_SUCH_KEY", this, [this] { ++ended; });
    Interstitial::SetHasNoAds(true);
    AskInterstitial();
    RewardedVideo::SetIsOnSkippedCheat(true);
    AskRewarded(this);

    EXPECT_EQ(ended, 2);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_THAT(journal.Take(), IsEmpty());

    Restart();
    EXPECT_FALSE(RewardedVideo::IsOnSkippedCheat()) << "a release build ignores the switch";
}

TEST_F(AdsHelperTest, TheBannerNeedsALoadAndKeepsItsFirstPosition) {
    StartAds();
    Banner::Show();
    EXPECT_EQ(TakeError("[AdsHelper_Banner.Show]"), 1);
    Banner::Load(EBannerPosition::Top);
    // Has no effect: the banner stays at Top. Since y counts from the bottom, 1230 is near the
    // upper edge.
    Banner::Load(EBannerPosition::Bottom);
    Banner::Show();
    RunFor(Moment);

    EXPECT_NEAR(Find<Engine::UIRect>("HouseBanner/Strip").ScreenCenter().y, 1230, 0.5);
}

TEST_F(AdsHelperTest, TheResumeAdNeedsALongPauseAndNoLock) {
    using enum Paused::ELockPlacement;
    SetRemote("PD_ON", "1");
    SetRemote("PD_INTERVAL", "10");
    Paused::Init();
    EXPECT_FALSE(GreetedAfter(9));

    Paused::SetLock(AdsInterstitial, true);
    Paused::SetLock(InAppPurchase, true);
    // Locks are held per placement, so freeing one leaves the other in force.
    Paused::SetLock(AdsInterstitial, false);
    EXPECT_FALSE(GreetedAfter(11));
    Paused::SetLock(InAppPurchase, false);
    EXPECT_TRUE(GreetedAfter(11));
}

}  // namespace
}  // namespace Quillbarn::LaunchOps::Ads
