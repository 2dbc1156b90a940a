/*
 * Tests the mediation adapters directly: how they start the service, load ahead, retry, time out
 * and answer. Start hands an adapter to the manager and runs a moment for the first loads;
 * AskInterstitial and AskRewarded then call the adapter itself, past the manager's pacing, and
 * gather the answers in shown and codes. Scripts in mediation decide which service calls fail,
 * come late or stay silent, and have to be set before the calls they affect. The journal gives the
 * order of service calls and funnel events.
 */
#include "engine/Core/Time.h"
#include "framework/Ads/Adopter/ApplovinAdapter.h"
#include "framework/Ads/Adopter/ApplovinBidFloorAdapter.h"
#include "framework/Core/User.h"
#include "tests/support/AdsFixture.h"

namespace Quillbarn::Ads::Adapter {
namespace {

using namespace testing;
using Services::Script;
using enum AdManager::Code;

class MediationAdapterTest : public Testing::AdsFixture {
protected:
    template <class Kind = ApplovinAdapter>
    void Start() {
        StartAnalytics();
        auto made = std::make_unique<Kind>();
        // Taken before the move, because the manager owns the adapter afterwards. The raw pointer
        // is good for as long as the manager keeps it.
        adapter = made.get();
        AdManager::Init(std::move(made));
        RunFor(Moment);
    }

    // With wait the request may hold on for a load, here for five seconds; without it a missing ad
    // is refused.
    void AskInterstitial(bool wait = true) {
        adapter->ShowInterstitial([this](bool wasShown) { shown.push_back(wasShown); }, "p", wait, 5);
    }

    void AskRewarded(bool wait = true) {
        adapter->ShowRewardedVideo([this](AdManager::Code code) { codes.push_back(code); }, "p", wait, 5);
    }

    /// Runs to the next interstitial load, and tells the whole seconds that passed and the load's unit.
    std::string NextLoad() {
        // 69 tries of one second cover the longest back-off of 64.
        for (int seconds = 1; seconds < 70; ++seconds) {
            RunFor(1);
            const auto loads = journal.Take({"LoadInterstitial"});
            if (loads.empty()) continue;
            // Keeps in step with the stand-in's latency.
            RunFor(0.12);
            // Keeps what follows the first equals sign, so a result reads like "4 " and then the
            // unit.
            return Engine::Text::Format("{0} {1}", seconds, loads.front().substr(loads.front().find('=') + 1));
        }
        return "none";
    }

    static double SecondsSinceLastAd() { return (Engine::Time::Local() - Core::User::LastAdTime()).TotalSeconds(); }

    IAdapter* adapter = nullptr;
    std::vector<bool> shown;
    std::vector<AdManager::Code> codes;
};

TEST_F(MediationAdapterTest, StartsTheServiceInOrderAndOpensItsDebuggerOnce) {
    SetBuildSettings(R"({"_dev": true, "_mediationKey": "hush"})");
    Start();
    EXPECT_THAT(
        journal.Take({"AdMediation", "HeaderBidding"}),
        ElementsAre(EndsWith("id=com.quillbarn.honeyrill"), EndsWith("SetSdkKey hasKey=true"), EndsWith("Initialize"),
                    EndsWith("SetVerboseLogging on=true"), EndsWith("granted=true"), EndsWith("SetDoNotSell on=false"),
                    EndsWith("ListenToInterstitial"), HasSubstr("LoadInterstitial"), EndsWith("ListenToRewarded"),
                    HasSubstr("LoadRewarded"), EndsWith("ListenToBanner"), HasSubstr("CreateRectangle"),
                    EndsWith("ListenToRectangle"), EndsWith("ShowMediationDebugger")));
    // The journal shows the key as hasKey=true, and its text must not reach the log either.
    EXPECT_EQ(CountLogged("hush"), 0);

    Restart();
    SetBuildSettings(R"({"_dev": true})");
    Start();
    // Still a development build, but the debugger has been opened before.
    EXPECT_THAT(journal.Take({"Debugger"}), IsEmpty());
}

TEST_F(MediationAdapterTest, AWaitingRequestIsResumedByTheLoadAndByNoLaterOne) {
    mediation.ScriptOf("LoadInterstitial").delay = 3;
    Start();
    AskInterstitial();
    // Start-up's load ends first; the request's own ends while the ad is on screen.
    WatchAd(10);

    EXPECT_THAT(shown, ElementsAre(true));
    // The request runs through the checks twice: it stops at 9 while nothing is loaded, and gets
    // to 10 when the load resumes it.
    EXPECT_THAT(journal.Take({"LogEvent name=ADFN"}),
                ElementsAre(HasSubstr("_7_"), HasSubstr("_8_"), HasSubstr("_9_"), HasSubstr("_7_"), HasSubstr("_8_"),
                            HasSubstr("_9_"), HasSubstr("_10_")));
}

TEST_F(MediationAdapterTest, AnAdThatLoadsTooLateIsKeptAndNotShown) {
    mediation.ScriptOf("LoadInterstitial").delay = 8;
    Start();
    AskInterstitial();
    RunFor(5.1);
    EXPECT_THAT(shown, ElementsAre(false));
    // Does not wait, so it is refused while the load is under way; the ad that arrives later stays
    // in store.
    AskInterstitial(false);
    RunFor(10);

    EXPECT_THAT(shown, ElementsAre(false, false));
    EXPECT_FALSE(IsOnScreen("HouseInterstitial"));
    EXPECT_TRUE(adapter->IsInterstitialReady());
}

TEST_F(MediationAdapterTest, InterstitialRetriesBackOffInOneSeries) {
    mediation.ScriptOf("LoadInterstitial").failures = Script::Always;
    Start();
    AskInterstitial();
    RunFor(Moment);
    EXPECT_THAT(shown, ElementsAre(false));
    journal.Take();

    // The wait doubles from 4 and stays at 64. A second chain of retries would show up as a load
    // in between.
    for (const char* wait : {"4 ", "8 ", "16 ", "32 ", "64 ", "64 "}) EXPECT_THAT(NextLoad(), StartsWith(wait));
}

TEST_F(MediationAdapterTest, TheBidFloorStepsDownAndReturnsAfterAnAd) {
    // Seven failures use up the load at start, five retries on high and the one on mid; the eighth
    // load, on main, succeeds.
    mediation.ScriptOf("LoadInterstitial").failures = 7;
    Start<ApplovinBidFloorAdapter>();
    EXPECT_THAT(journal.Take({"disable_", "Traces"}),
                ElementsAre(EndsWith("value=house-floor-high-aos, house-floor-mid-aos, house-floor-main-aos"),
                            HasSubstr("high"), HasSubstr("mid"), HasSubstr("main")));

    for (const char* load :
         {"2 .*high.*", "4 .*high.*", "8 .*high.*", "16 .*high.*", "32 .*high.*", "64 .*mid.*", "64 .*main.*"}) {
        EXPECT_THAT(NextLoad(), MatchesRegex(load));
    }
    AskInterstitial();
    WatchAd(1);
    // After an ad the next load begins at the high floor again.
    EXPECT_THAT(journal.Take({"AdMediation"}), ElementsAre(HasSubstr("ShowInterstitial unit=house-floor-main"),
                                                           HasSubstr("LoadInterstitial unit=house-floor-high")));
}

TEST_F(MediationAdapterTest, EveryFailedRequestIsAnsweredOnce) {
    mediation.ScriptOf("ShowInterstitial").failures = 1;
    mediation.ScriptOf("ShowRewarded").failures = 1;
    Start();
    // Set after Start, so the first video loads normally and later loads get no answer.
    mediation.ScriptOf("LoadRewarded").silent = true;
    AskInterstitial();
    RunFor(Moment);
    AskRewarded();
    RunFor(Moment);
    // Does not wait and finds nothing loaded, which gives the second LOAD_FAIL.
    AskRewarded(false);
    AskRewarded();
    RunFor(3);
    // Cancels the request that has waited three seconds and begins a wait of its own. A timer left
    // over from the old one would end it after two seconds, before the check at 4.9.
    AskRewarded();
    AskInterstitial();
    RunFor(4.9);
    EXPECT_THAT(codes, ElementsAre(LOAD_FAIL, LOAD_FAIL, CANCEL));
    RunFor(10);

    EXPECT_THAT(codes, ElementsAre(LOAD_FAIL, LOAD_FAIL, CANCEL, TIME_OUT));
    EXPECT_THAT(shown, ElementsAre(false, false));
    EXPECT_THAT(journal.Take({"fail_show"}),
                ElementsAre(EndsWith("=508}"), EndsWith("=508}"), EndsWith("=5}"), EndsWith("=6}")));
}

TEST_F(MediationAdapterTest, ARequestMadeRightAfterAVideoDoesNotCostItsReward) {
    Start();
    AskRewarded();
    RunFor(5.5);
    Tap("AdClose");
    // Asked in the same step as the close, yet the first request still gets REWARED. The second
    // video is closed after one second and gives SUCCESS, a view without a reward.
    AskRewarded();
    WatchAd(1);

    EXPECT_THAT(codes, ElementsAre(REWARED, SUCCESS));
}

TEST_F(MediationAdapterTest, EmptyUnitIdsRefuseEverything) {
    SetBuildSettings(R"({"_interstitial_aos": "", "_rewardedVideo_aos": "", "_banner_aos": "", "_mrec_aos": ""})");
    Start();
    AskInterstitial();
    AskRewarded();
    adapter->ShowBanner();
    adapter->ShowMREC();

    // No step runs before these checks, so the refusals are given inside the calls.
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_THAT(codes, ElementsAre(FAIL));
    EXPECT_THAT(journal.Take({"AdMediation.Load", "AdMediation.Create", "AdMediation.Show"}), IsEmpty());
}

TEST_F(MediationAdapterTest, AVideoMovesTheCoolDownByStyleA) {
    struct Case {
        const char* styleOn;
        int secondsBefore;
        double expectedSince;
    };
    Start();
    SetRemote("IS_ITV_A", "20");
    SetRemote("IS_ITV_A_ON", "1");
    Core::User::SetLastAdTime(Engine::Time::Local() - Engine::TimeSpan::FromSeconds(35));
    AskRewarded();
    WatchAd(8);
    // The last ad time ends up 20 seconds in the future, 0 - 20; the 0.6 is how far the clock has
    // moved on since.
    EXPECT_NEAR(SecondsSinceLastAd(), -20 + 0.6, 0.1) << "without IS_INTERVAL the cool-down counts as 0 s";

    AllowInterstitials();
    // With IS_ITV_A_ON at 2 the count starts from zero after the video.
    for (const auto& [styleOn, secondsBefore, expectedSince] : {Case{"1", 35, 40}, {"1", 20, 20}, {"2", 35, 0}}) {
        SetRemote("IS_ITV_A_ON", styleOn);
        Core::User::SetLastAdTime(Engine::Time::Local() - Engine::TimeSpan::FromSeconds(secondsBefore));
        AskRewarded();
        WatchAd(8);
        EXPECT_NEAR(SecondsSinceLastAd(), expectedSince + 0.6, 0.1) << styleOn << ", " << secondsBefore;
    }
}

TEST_F(MediationAdapterTest, ViewsAppearWhereAskedAndComeBackThere) {
    mediation.ScriptOf("LoadRectangle").failures = 1;
    Start();
    AdManager::LoadBanner(AdManager::BannerPosiiton::BOTTOM);
    RunFor(Moment);
    EXPECT_FALSE(IsOnScreen("HouseBanner"));
    AdManager::ShowBanner();
    // Hiding in the same step as showing wins.
    AdManager::HideBanner();
    RunFor(Moment);
    EXPECT_FALSE(IsOnScreen("HouseBanner"));

    journal.Take();
    AdManager::ShowBanner();
    AdManager::ShowMREC();
    RunFor(Moment);
    // After the hide the banner is back at the bottom, where LoadBanner put it; corner 2 is the
    // strip's top right.
    EXPECT_TRUE(Testing::Near(Find<Engine::UIRect>("HouseBanner/Strip").WorldCorners()[2], {720, 100, 0}));
    EXPECT_TRUE(IsOnScreen("HouseRectangle"));
    AdManager::HideMREC();
    Step();
    Tap("HouseBanner/Strip");
    EXPECT_THAT(journal.Take({"name=ad_bn"}),
                ElementsAre(HasSubstr("Show"), HasSubstr("RevenuePaid"), HasSubstr("Click")));
}

}  // namespace
}  // namespace Quillbarn::Ads::Adapter
