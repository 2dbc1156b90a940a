/*
 * Checks what the game's analytics calls turn into at the services behind them, and how named
 * performance traces are kept. An event passes a report to its handlers, and the services get it
 * with their own event names, number formats and parameter order, which the tests read from the
 * journal in the order of sending. Take empties the journal even when it is given a filter, so a
 * check covers what came after the check before it. Counters and first-time flags carry over from
 * event to event within a test. SetTokens has to run before the events that need a token.
 */
#include "engine/Platform/Device.h"
#include "engine/Platform/Prefs.h"
#include "framework/Core/AnalyticsV2/AdjustEventSettings.h"
#include "framework/Core/AnalyticsV2/AdjustEvents.h"
#include "framework/Core/AnalyticsV2/Delegator/DesignEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/PaymentEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/ResourceEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/StageEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/DummyHandlers.h"
#include "framework/Core/Performance/QbPerformanceTracker.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "services/Service.h"
#include "services/Traces/TracesStandIn.h"
#include "tests/support/AnalyticsFixture.h"

namespace Quillbarn::Core::AnalyticsV2 {
namespace {

using namespace testing;
using namespace AnalyticsSender;
using namespace LaunchOps::Analytics::AnalyticsHelper;

class AnalyticsSenderTest : public Testing::AnalyticsFixture {
protected:
    // Overrides the token settings. Two entries share the key App, and the later one, opened, is
    // the one used. The other tokens are tied to a number, such as all2 to the second ad shown of
    // any kind.
    static void SetTokens() {
        Engine::Settings::Override("Quillbarn/AdjustEventSettings", R"({
            "_firstOpenEventInfos": [{"FirstOpenStyleEnum": "App", "EventToken": "old"},
                                     {"FirstOpenStyleEnum": "App", "EventToken": "opened"}],
            "_specificValueEventInfos": [
                {"ValueStyleEnum": "Level", "ActionStyleEnum": "Start", "Value": 3, "EventToken": "start3"},
                {"ValueStyleEnum": "Level", "ActionStyleEnum": "End", "Value": 3, "EventToken": "end3"},
                {"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 1, "EventToken": ""},
                {"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 2, "EventToken": "all2"},
                {"ValueStyleEnum": "AdImpression_RewardedVideo", "ActionStyleEnum": "Allways", "Value": 1, "EventToken": "video1"}]})");
    }
};

TEST_F(AnalyticsSenderTest, TheFirstEventStartsAnalyticsOnce) {
    SetTokens();
    // Nothing has been started yet: this call does it, and the Init after it adds nothing to the
    // journal.
    SendFunnel_Open("app_first");
    Init();

    EXPECT_THAT(journal.Take(),
                ElementsAre("GameplayAnalytics.SetReportsBuildNumber on=true", "GameplayAnalytics.Initialize",
                            "GameplayAnalytics.SubscribeToImpressions", "Attribution.TrackEvent token=opened",
                            "GameplayAnalytics.SetFirstCustomDimension value=NEW",
                            "GameplayAnalytics.SendDesignEvent name=Tutorial:app_first:Open",
                            "LiveAnalytics.SendCustomEvent name=Tutorial:app_first:Open parameters={}"));

    // A new version on an existing installation: the user counts as OLD, and C_V keeps the version
    // of the first run.
    options.version = "2.0.0";
    Restart();
    // Set again, so that the absence of a token is due to the second run and not to missing
    // settings.
    SetTokens();
    Init();
    EXPECT_THAT(journal.Take({"Attribution", "Dimension"}), ElementsAre(EndsWith("value=OLD")));
    EXPECT_EQ(Engine::Prefs::GetString("C_V"), "1.0.0");
}

TEST_F(AnalyticsSenderTest, UnreadableSettingsLeaveTheDefaultsAndNoTokens) {
    // A lone brace is not valid JSON, so both files fail to load and each is named in an error.
    WriteAsset("settings/Quillbarn/AnalyticsV2Settings.json", "{");
    WriteAsset("settings/Quillbarn/AdjustEventSettings.json", "{");
    SendStage_Start(1);

    EXPECT_EQ(TakeError("셋팅 파일을 로드하지 못했습니다."), 1);
    EXPECT_EQ(TakeError("Settings.json"), 2);
    EXPECT_THAT(journal.Take({"Design", "Attribution"}), ElementsAre(EndsWith("Tutorial:FirstOpen:Start")));
    EXPECT_EQ(Util::ImpressionTokenSet().At(100), "");
}

TEST_F(AnalyticsSenderTest, CustomEventsCarryTheirParametersAndTheUserProperties) {
    StartAnalytics();
    // Added tier first. EventAnalytics lists the user properties behind the event's own parameters
    // and as team, tier; LiveAnalytics puts them in front, in the order added.
    AddUserProperty("tier", std::int64_t{2});
    AddUserProperty("team", "bees");
    // The empty note is left out for EventAnalytics and kept for LiveAnalytics.
    CustomEvent().Send("sale", {{"dish", "soup"}, {"note", ""}}, {{"count", 5}}, {{"price", 0.5}});

    EXPECT_THAT(
        journal.Take(),
        ElementsAre(
            "EventAnalytics.LogEvent name=sale parameters={dish=soup count=5 price=0.5 team=bees tier=2}",
            "LiveAnalytics.SendCustomEvent name=sale parameters={tier=2 team=bees dish=soup note= count=5 price=0.5}"));

    // One name in two of the parameter groups is refused before a service is told.
    EXPECT_THROW(CustomEvent().Send("twice", {{"a", "x"}}, {{"a", 1}}), std::invalid_argument);
    EXPECT_THAT(journal.Take(), IsEmpty());

    // While EventAnalytics is not ready, the event goes to LiveAnalytics alone.
    SetEventAnalyticsReady(false);
    CustomEvent().Send("early");
    EXPECT_THAT(journal.Take(), ElementsAre(StartsWith("LiveAnalytics")));

    CustomEvent().Release();
    CustomEvent().Send("lost");
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(AnalyticsSenderTest, AStageReachesFiveHandlersInOrder) {
    SetTokens();
    StartAnalytics();
    SendStage_Start(3);
    // The number 3 becomes stage_3, stage_003 or Level003, depending on the service. The token
    // start3 is sent because one is set for the start of level 3.
    EXPECT_THAT(journal.Take(),
                ElementsAre("GameplayAnalytics.SendProgressionEvent status=Start parts=stage_3",
                            "EventAnalytics.LogEvent name=level_start parameters={stage_id=stage_003}",
                            "Attribution.TrackEvent token=start3",
                            "GameplayAnalytics.SendDesignEvent name=Tutorial:Level003:Start",
                            "LiveAnalytics.SendProgressionEvent status=Started environment=world_0 stage=stage_3"));

    // Becomes timespent=90.0, counted from SendStage_Start(3). Stage 4 was not started, so its end
    // carries no timespent.
    clock->Advance(90);
    SendStage_Complete(3, 10);
    SendStage_Fail(4);
    EXPECT_THAT(journal.Take({"level_end", "Attribution", "Design"}),
                ElementsAre(EndsWith("{success=1 fail=0 stage_id=stage_003 timespent=90.0}"), EndsWith("token=end3"),
                            EndsWith("Tutorial:Level003:End"), EndsWith("{success=0 fail=1 stage_id=stage_004}")));
}

TEST_F(AnalyticsSenderTest, EachServiceNamesAStageInItsOwnWay) {
    SetTokens();
    StartAnalytics();
    // A stage with a named world, a named level and a state. Its number is 3 as well, yet no end3
    // token goes out.
    StageEvent().CompleteStage({"cave", 2, "boss", 3, "hard"}, 7);
    EXPECT_THAT(journal.Take(), ElementsAre(EndsWith("parts=cave_2:boss_3:hard score=7"),
                                            EndsWith("world_id=cave_002 stage_id=boss_003 stage_state=hard}"),
                                            EndsWith("Tutorial:cave002_boss003_hard:End"),
                                            EndsWith("environment=cave_2 stage=boss_3 value=7")));

    for (const Delegator::StageName& stage :
         std::vector<Delegator::StageName>{{1, 1}, {2, 1, "hard"}, {"boss", 2}, {"cave", 1, "boss", 2}, 6}) {
        StageEvent().StartStage(stage);
    }
    // Five starts give four design events: stage 6 gives none, and the named worlds and stages
    // appear as World and Level.
    EXPECT_THAT(journal.Take({"Design"}),
                ElementsAre(EndsWith(":FirstOpen:Start"), EndsWith(":World002_Level001_hard:Start"),
                            EndsWith(":Level002:Start"), EndsWith(":World001_Level002:Start")));
}

TEST_F(AnalyticsSenderTest, ResourcesPaymentsAndDesignEvents) {
    StartAnalytics();
    ResourceEvent().Sink("gem", 30, "shop", "draw");
    EXPECT_THAT(
        journal.Take(),
        ElementsAre(
            EndsWith("flow=Sink currency=gem amount=30.0 itemType=shop itemId=draw"),
            EndsWith(
                "spend_virtual_currency parameters={virtual_currency_name=gem value=30 placement=shop item_name=draw}"),
            EndsWith("name=Sink parameters={currency=gem amount=30 placement=shop itemId=draw}")));

    User::SetFIREBASE_UID("someone");
    // The price is given in cents, so 499 becomes 4.99 where a service takes whole units.
    PaymentEvent().Send({"pack", "EUR", 499, "gems", "small", "shop"});
    EXPECT_THAT(journal.Take(),
                ElementsAre(HasSubstr("cents=499"), HasSubstr("name=in_app_purchase"),
                            MatchesRegex(".*token=pack revenue=4.9.* currency=EUR fbid=someone"),
                            EndsWith("store=Android currency=USD amount=4.99 itemId=small category=gems")));
    // 500 cents makes a price of 5, which is reported as invalid: attribution is left out, while
    // the other three entries are still written.
    PaymentEvent().Send({"pack", "EUR", 500, "gems", "small", "shop"});
    EXPECT_EQ(TakeError("found invalid price. 5,  itemType: gems"), 1);
    EXPECT_THAT(journal.Take(), AllOf(SizeIs(3), Not(Contains(StartsWith("Attribution")))));

    // call_cnt runs on across design events of different names: 0 for open, then 1 for shop.
    DesignEvent().SendEvent("open");
    DesignEvent().SendEvent("shop", "gems", "open", 1.5f);
    EXPECT_THAT(journal.Take(),
                ElementsAre(EndsWith("name=open"), EndsWith("name=open parameters={call_cnt=0 event_name=open}"),
                            EndsWith("name=shop:gems:open value=1.5"),
                            EndsWith("name=shop parameters={call_cnt=1 category_main=shop category_sub_1=gems "
                                     "event_name=open event_value=1.5}")));
}

TEST_F(AnalyticsSenderTest, ShownAdsClearTheirOwnFirstFlagAndReachMilestones) {
    SetTokens();
    StartAnalytics();
    AdsInterstitialEvent().Show("p");
    EXPECT_THAT(journal.Take(),
                ElementsAre("GameplayAnalytics.SendAdEvent action=Show type=Interstitial sdk=applovin placement=p",
                            EndsWith("name=ad_interstitial parameters={action=complete placement=p is_first=1}"),
                            "LiveAnalytics.SendAdEvent type=Interstitial placement=p",
                            "LiveAnalytics.SendCustomEvent name=ad_is parameters={action=Show placement=p}"));

    // The click follows the first show, so is_first is 0, while the video still has its own flag
    // at 1. Being the second ad shown and the first video, it reaches two milestones, all2 and
    // video1.
    AdsInterstitialEvent().Click("unit");
    AdsRewardedVideoEvent().Show("p");
    EXPECT_THAT(journal.Take({"EventAnalytics", "Attribution"}),
                ElementsAre(EndsWith("{action=click placement=unit is_first=0}"),
                            EndsWith("{action=show placement=p is_first=1}"), EndsWith("token=all2"),
                            EndsWith("token=video1")));
    // Clicks are not counted: one interstitial and one video were shown.
    EXPECT_EQ(User::AdImpressionCount(), 2);
    EXPECT_EQ(User::IsImpressionCount(), 1);
}

TEST_F(AnalyticsSenderTest, ALogOnlyHandlerCountsItsAdButTellsNoService) {
    SetTokens();
    StartAnalytics();
    // Calls the handler directly, so the result is its own doing: the count rises and the token is
    // just logged.
    Handlers::RewardedEventHandler_Dummy().Report({Delegator::EAdStep::Show, "p"});
    EXPECT_EQ(User::RvImpressionCount(), 1);
    EXPECT_EQ(CountLogged("token: video1"), 1);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(AnalyticsSenderTest, AdFailuresAndRevenueReachTheServicesOfTheirKind) {
    StartAnalytics();
    // 509 from MaxSdk is translated to NoFill; the same number from Admob further down is Unknown,
    // so a code has to be read together with its source.
    AdsBannerEvent().FailedToStart("p", {EErrorFromType::MaxSdk, 509, "empty"});
    EXPECT_THAT(
        journal.Take(),
        ElementsAre(
            EndsWith("action=FailedShow type=Banner sdk=applovin placement=p error=NoFill"),
            EndsWith("name=ad_banner parameters={action=fail_start placement=p fail_platform=MaxSdk fail_code=509}"),
            EndsWith("name=ad_bn parameters={action=FailedToStart placement=p error_type=MaxSdk error_code=509 "
                     "error_str=empty}")));

    AdsBannerEvent().FailedToLoad("p", {EErrorFromType::Admob, 509});
    EXPECT_THAT(journal.Take({"Gameplay"}), ElementsAre(EndsWith("error=Unknown")));

    // The amount 0.25 goes to three services, to the first of them under both value and revenue.
    AdsRewardedVideoEvent().RevenuePaid("id", {"net", "unit", "p", "slot", 0.25});
    EXPECT_THAT(
        journal.Take(),
        ElementsAre(
            EndsWith("name=ad_impression parameters={ad_platform=applovin ad_source=net ad_unit_name=unit "
                     "ad_format=slot currency=USD value=0.25 revenue=0.25}"),
            EndsWith("source=applovin_max_sdk revenue=0.25 currency=USD network=net unit=unit placement=p"),
            EndsWith(
                "{action=RevenuePaid unit_id=id placement=p network_name=net network_placement=slot revenue=0.25}")));

    NativeAdEvent().Loaded("p");
    AdsAppOpen().Prompt("p");
    // The space after ad_op matters, because ad_openad contains ad_op too.
    EXPECT_THAT(journal.Take(), ElementsAre(EndsWith("name=NativeAd:Loaded:p"), HasSubstr("name=ad_native"),
                                            HasSubstr("name=ad_openad"), HasSubstr("name=ad_op ")));
}

using PerformanceTrackerTest = Testing::AnalyticsFixture;

// A second StartTrace reuses the trace of that name, which gives one NewTrace and two Start calls.
// StopTrace forgets it, so the second stop is just logged.
TEST_F(PerformanceTrackerTest, ANameIsOneTraceUntilItStops) {
    QbPerformanceTracker::StartTrace("QB_Loader");
    QbPerformanceTracker::StartTrace("QB_Loader");
    QbPerformanceTracker::PutAttribute("QB_Loader", "k", "v");
    QbPerformanceTracker::StopTrace("QB_Loader");
    QbPerformanceTracker::StopTrace("QB_Loader");

    EXPECT_THAT(journal.Take(), ElementsAre(HasSubstr("NewTrace"), HasSubstr("Start"), HasSubstr("Start"),
                                            EndsWith("key=k value=v"), HasSubstr("Stop")));
    EXPECT_EQ(CountLogged("Trace 'QB_Loader' does not exist."), 1);
}

TEST_F(PerformanceTrackerTest, WithoutTheServiceItOnlyWarns) {
    // Install returns the service it puts in place, so it can be made unavailable before the first
    // trace.
    Services::Install<Services::Traces, Services::TracesStandIn>().available = false;
    QbPerformanceTracker::StartTrace("A");
    QbPerformanceTracker::StopTrace("A");
    // From here on a start gives the platform warning instead of the one about availability, which
    // stays at one.
    Engine::Device::SetPlatform(Engine::PlatformName::IPhone);
    QbPerformanceTracker::StartTrace("A");

    EXPECT_EQ(CountLogged("is not available: "), 1);
    EXPECT_EQ(CountLogged("is only supported on Android."), 1);
    EXPECT_EQ(CountLogged("Trace 'A' could not be started."), 2);
    EXPECT_EQ(CountLogged("Trace 'A' could not be stopped."), 1);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

}  // namespace
}  // namespace Quillbarn::Core::AnalyticsV2
