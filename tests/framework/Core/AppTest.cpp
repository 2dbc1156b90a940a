#include <thread>

#include <gmock/gmock.h>

#include "engine/Assets/Settings.h"
#include "engine/Core/Files.h"
#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/Screen.h"
#include "framework/Ads/AdManager.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/App.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/IParser.h"
#include "services/Analytics/AttributionStandIn.h"
#include "services/Dependencies/DependencyCheckStandIn.h"
#include "services/RemoteConfiguration/RemoteConfigurationStandIn.h"
#include "services/Service.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackPeer.h"

namespace Quillbarn::Core {
namespace {

using namespace Engine;
using namespace Services;
using namespace BuildTools;
using namespace LaunchOps::Util::StringExtension;

class AppTest : public Testing::EngineTest {
protected:
    // A test that restarts does so before this call, and the app reads the settings during
    // StartUp, so the place between the two matters.
    static void Configure(std::string json) { Settings::Override(BuildSetting::SettingsPath, std::move(json)); }

    /// Gives the seconds that start-up took.
    double StartUp() {
        // The result is engine time and includes the two extra steps at the end, so callers allow
        // half a second of slack.
        const double begin = Time::Now();
        Object::Create("App").AddComponent<App>();
        EXPECT_TRUE(RunUntil(App::IsInitialized, 30));
        Step(2);
        return Time::Now() - begin;
    }

    // A journal that does not exist yet reads as empty text and so gives a count of zero.
    std::string JournalText() const { return Files::Read(dataFolder.PathOf(Journal::FileName)).value_or(""); }

    // Removes every occurrence and divides the lost length by that of the text: two hits of the 11
    // characters in "ActivateApp" shorten the journal by 22, and 22 / 11 is 2. The text must not
    // be empty, as that would divide by zero.
    int CountJournalled(std::string_view text) const {
        const std::string journal = JournalText();
        return static_cast<int>((journal.size() - Text::Replace(journal, text, "").size()) / text.size());
    }

    // The clock moves between the two calls, so the app sees the whole absence at once when it
    // resumes, with no frames run in the meantime.
    void StayAway(double seconds) {
        runtime->SetPaused(true);
        clock->Advance(seconds);
        runtime->SetPaused(false);
    }
};

TEST_F(AppTest, ADevelopmentBuildLogsItsStepsInOrder) {
    Configure(R"({"_dev": true, "_adjust": "token"})");
    EXPECT_LT(StartUp(), 0.5);

    std::vector<std::string> steps;
    for (const std::string& line : logged) {
        // The prefix is 22 characters long, including the blank after the bracket.
        if (line.starts_with("[Quillbarn.App.Start] ")) steps.push_back(line.substr(22));
    }
    const std::string refresh = "Proc Update RemoteConfig. With ByteBrew. ";
    // The complete list is compared, so a step that is moved, added or left out fails the test.
    // Steps that are switched off still log a line ending in "Not USE".
    EXPECT_EQ(steps,
              (std::vector<std::string>{"Begin",
                                        "Proc ADJUST. Begin",
                                        "Proc ADJUST. End",
                                        "Proc Facebook. Begin",
                                        "Proc Facebook. End",
                                        "Proc Statics. Begin",
                                        "Proc Statics. End",
                                        "Proc AudioManager. Use CustomSoundManager",
                                        "Proc Analytics v2. Begin",
                                        "Proc Analytics v2. End",
                                        "Proc AdManager. Begin",
                                        "Proc AdManager. End",
                                        "Proc Advertiser Tracking. Facebook. enabled: True. Begin",
                                        "Proc Advertiser Tracking. Facebook. enabled: True. End",
                                        "Proc Advertiser Tracking. AudienceNetwork. enabled: True. Not USE",
                                        "Proc Update RemoteConfig. with GA. Not USE",
                                        refresh + "Begin",
                                        refresh + "Call ByteBrewABTestHelper.UpdateRemoveConfig",
                                        refresh + "Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: False",
                                        refresh + "End",
                                        "Proc MobileNotification. Not USE",
                                        "Proc Init Firebase. Begin",
                                        "Proc Init Firebase. End",
                                        "Proc. Foot tail",
                                        "End"}));
    EXPECT_EQ(CountLogged("세션 카운트 출력 : "), 1);
    EXPECT_TRUE(App::IsInitedFirebase());
    EXPECT_TRUE(Statics::DataBase::Initialized());
}

TEST_F(AppTest, AReleaseBuildLogsOnlyErrorsAndPassesEachOnOnce) {
    StartUp();
    Object& second = Object::Create("Second");
    // A second App removes its own object and leaves the first one running. If it had also begun
    // to listen for errors, the error below would be journalled twice.
    second.AddComponent<App>();
    EXPECT_TRUE(second.IsBeingDestroyed());
    Log::Warning("a small matter");
    Log::Error("the soup is burnt");
    EXPECT_THAT(logged, testing::ElementsAre("the soup is burnt"));
    EXPECT_EQ(CountJournalled("the soup is burnt"), 1);
    EXPECT_TRUE(App::IsInitialized());
    TakeError("the soup is burnt");
}

TEST_F(AppTest, AReleaseWithAnOddVersionReportsItAndQuits) {
    const std::pair<const char*, bool> cases[] = {
        {"1.4.0", false}, {"1.4.1", true}, {"1.4", true}, {"1.4.0.2", true}, {"1.4.00", true}};
    for (const auto& [version, quits] : cases) {
        options.version = version;
        Restart();
        // Entries from earlier rounds are still in the journal, so what counts is whether this
        // start added one.
        const int before = CountJournalled("invalid_ver");
        StartUp();
        EXPECT_EQ(Application::IsQuitRequested(), quits) << version;
        EXPECT_EQ(CountJournalled("invalid_ver") > before, quits) << version;
    }
}

TEST_F(AppTest, FetchedValuesAreCleanedAndOverwriteOnlyShippedKeys) {
    Files::Write(
        dataFolder.PathOf("remote_config.json"),
        R"({"IS_INTERVAL": " 30\n", "AB_RV_INTERVAL": 60, "IS_ON": "[한]", "SNS_A_I": "https://a.b/c?d=e|", "NEW": 1})");
    int changes = 0;
    // Subscribing before StartUp means that a notice during start-up would be counted too.
    // Start-up and the Update below together must give exactly one.
    App::OnChangedRemoteConfig().Subscribe(this, [&] { ++changes; });
    StartUp();
    EXPECT_EQ(RemoteConfigToString("IS_INTERVAL"), "30");
    EXPECT_EQ(RemoteConfigToString("AB_RV_INTERVAL"), "60");
    EXPECT_EQ(RemoteConfigToString("IS_ON"), "1");
    EXPECT_EQ(RemoteConfigToString("SNS_A_I"), "https://a.b/c?d=e");
    EXPECT_EQ(RemoteConfigToString("NEW"), "");

    dynamic_cast<RemoteConfigurationStandIn&>(Get<RemoteConfiguration>()).Update();
    EXPECT_EQ(changes, 1);
}

TEST_F(AppTest, AnswersThatComeAfterTheirBudgetsStillLand) {
    auto& remote = Install<RemoteConfiguration, RemoteConfigurationStandIn>();
    // The remote configuration gets 5 seconds, which its start nearly uses up, so the fetch cannot
    // finish in time. The dependency check then takes 18 seconds against a budget of 15.
    remote.ScriptOf("Start").delay = 4.5f;
    remote.ScriptOf("Fetch").delay = 20;
    remote.values["IS_INTERVAL"] = "45";
    Install<DependencyCheck, DependencyCheckStandIn>().DefaultScript().delay = 18;

    EXPECT_NEAR(StartUp(), 5 + 15, 0.5);
    EXPECT_FALSE(App::IsInitedFirebase());
    // Start-up went on with the shipped value of 180. Counted from the beginning, the check
    // answers near second 23 and the fetch near 24.5, so both fall within the five seconds run
    // next.
    EXPECT_EQ(RemoteConfigToInt("IS_INTERVAL"), 180);
    RunFor(5);
    EXPECT_TRUE(App::IsInitedFirebase());
    EXPECT_EQ(RemoteConfigToInt("IS_INTERVAL"), 45);
}

TEST_F(AppTest, FailedStepsAreLoggedAndStartUpGoesOn) {
    // Three separate faults in one start: no parsers for the statics, a broken ByteBrew template,
    // and a failing dependency check. StartUp still expects the app to become initialized.
    Global<Statics::ParserRegistry>().makers.clear();
    WriteAsset("templates/ByteBrew.json", "{");
    Install<DependencyCheck, DependencyCheckStandIn>().DefaultScript().failures = 1;
    // About 5 seconds are spent on the remote configuration. The failed check adds none of its 15,
    // since a failure is an answer too.
    EXPECT_NEAR(StartUp(), 5, 0.5);
    EXPECT_EQ(TakeError("Quillbarn.Statics.Parser is null"), 1);
    EXPECT_EQ(TakeError("ByteBrew"), 2);
    EXPECT_EQ(TakeError("Could not resolve all Firebase dependencies Unavailable"), 1);
    EXPECT_FALSE(App::IsInitedFirebase());
}

/// Answers from a thread of its own, as the platform's check does.
class CheckOnAThread : public DependencyCheck {
public:
    explicit CheckOnAThread(DependencyStatus status) : status(status) {}
    // The worker reads status through this object, and destroying a std::thread that is still
    // joinable ends the program, so the thread is joined first.
    ~CheckOnAThread() override { Finish(); }

    void Check(std::function<void(DependencyStatus)> answer) override {
        // Check may run once per object, because assigning to a thread that is still joinable
        // would end the program. The answer is moved into the thread, so it does not depend on the
        // caller's copy.
        worker = std::thread([this, answer = std::move(answer)] { answer(status); });
    }

    void Finish() {
        // The test calls this and the destructor calls it again; after the first join the thread
        // is no longer joinable and the second call does nothing.
        if (worker.joinable()) worker.join();
    }

private:
    DependencyStatus status;
    std::thread worker;
};

using AppThreadTest = AppTest;

TEST_F(AppThreadTest, TheDependencyCheckMayAnswerFromAnotherThread) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::Unavailable}) {
        Restart();
        auto& check = Install<DependencyCheck, CheckOnAThread>(status);
        StartUp();
        // Joining guarantees that the answer has been given. The Step after it lets the app take
        // the answer in on its own thread before the state is checked.
        check.Finish();
        Step();
        EXPECT_EQ(App::IsInitedFirebase(), status == DependencyStatus::Available);
    }
    EXPECT_EQ(TakeError("Could not resolve all Firebase dependencies Unavailable"), 1);
}

TEST_F(AppThreadTest, ADevelopmentBuildPrintsTheRecordsOnceTheCountryIsKnown) {
    Testing::LoopbackPeer lookup{Testing::LoopbackPeer::Scheme::Https};
    lookup.Answer(200, "KR");
    Configure(
        Text::Format(R"({{"_dev": true, "_geolocationUrl": "{0}", "_caFile": "{1}"}})", lookup.Url(), lookup.CaFile()));
    StartUp();
    // The lookup runs in real time on another thread, so engine time alone would not bring it
    // nearer. Each try sleeps for a real millisecond and then steps the engine, and the limit of
    // 10000 keeps a lost answer from hanging the test.
    for (int tries = 0; tries < 10000 && CountLogged("국가 코드 : ") == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(CountLogged("국가 코드 : KR"), 1);
    // The records are printed once, together with the country, and not a first time while it was
    // still unknown.
    EXPECT_EQ(CountLogged("세션 카운트 출력 : "), 1);
}

TEST_F(AppTest, AttributionGetsOnlyAWellFormedSecretAndNamesTheChannel) {
    // Five numbers are needed; brackets and blanks around them are allowed. Four numbers, or a
    // part that is not a number, mean that no secret is passed on. The counts are running totals,
    // so a round that is accepted raises the total for good.
    const std::pair<const char*, int> cases[] = {{"1,2,3,4", 0}, {"1,2,x,4,5", 0}, {" (1, 2, 3, 4, 987654321) ", 1}};
    for (const auto& [secret, accepted] : cases) {
        Restart();
        Configure(Text::Format(R"({{"_adjust": "token", "_adjust_secret": "{0}"}})", secret));
        StartUp();
        EXPECT_EQ(CountJournalled(R"("hasAppSecret":true)"), accepted) << secret;
    }
    // The journal may say that there is a secret, but must not contain its last number.
    EXPECT_EQ(CountJournalled("987654321"), 0);
    EXPECT_EQ(Analytics::DeviceInfo::DeviceInstallationInfo::UserAcquisitionChannel(), "Unattributed");
}

TEST_F(AppTest, ComingBackActivatesTheAppAndMayAskForAnAd) {
    StartUp();
    const int atStart = CountJournalled("ActivateApp");
    // Four seconds away are too few to count as coming back, while the 100 seconds below add one
    // activation.
    StayAway(4);
    EXPECT_EQ(CountJournalled("ActivateApp"), atStart);
    StayAway(100);
    EXPECT_EQ(CountJournalled("ActivateApp"), atStart + 1);
    Ads::AdManager::SetEnablePauseAd(true);
    StayAway(80);
    // This covers the earlier absence of 100 seconds too: it was long enough, but pause ads were
    // not yet enabled. With them enabled, 80 seconds are still too short and 100 suffice.
    EXPECT_EQ(CountJournalled(R"("paused")"), 0);
    StayAway(100);
    EXPECT_GT(CountJournalled(R"("paused")"), 0);
}

TEST_F(AppTest, ADevelopmentBuildMarksTenMinutesOfPlay) {
    const Testing::LoopbackPeer database;
    Configure(Text::Format(R"({{"_dev": true, "_databaseUrl": "{0}"}})", database.Url()));
    StartUp();
    // Start-up takes less than half a second here, so the app stays just under 600 seconds. The
    // next two seconds carry it past ten minutes.
    RunFor(599);
    EXPECT_TRUE(database.Requests().empty());
    RunFor(2);
    const auto put = database.AwaitRequests(1).at(0);
    // The dots in the bundle id and the version become underscores in the path, so 1.0.0 is
    // written as 1_0_0.
    EXPECT_EQ(put.method + " " + put.path + " " + put.body, "PUT /test_log/com_quillbarn_honeyrill/aos/1_0_0.json 1");
}

TEST_F(AppTest, TheStoredLanguageIsCheckedAndResolutionsKeepTheScreensShape) {
    // 99 and -1 lie outside the known languages and are read as 10, while 23 and 5 are kept as
    // stored.
    for (const auto& [stored, read] : {std::pair(99, 10), {-1, 10}, {23, 23}, {5, 5}}) {
        Restart();
        Prefs::SetInt("sa_l", stored);
        EXPECT_EQ(static_cast<int>(App::Language()), read);
    }
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{1080, 2340}, {720, 1560}}, {{600, 1300}, {600, 1300}}, {{1920, 1080}, {1280, 720}}};
    for (const auto& [display, drawn] : cases) {
        Screen::SetDisplaySize(display);
        App::SetResolution(App::ResolutionType::_720);
        EXPECT_EQ(Screen::Size(), drawn);
    }
}

TEST_F(AppTest, BuildSettingsFollowThePlatformAndFaultyOnesMeanARelease) {
    options.development = true;
    Restart();
    Configure(
        R"({"_isOnDebugLogAtReleaseMode": true, "_isDeployAll": true, "_slackDeployAll": "qa", "_banner_ios": "ios"})");
    // The order of these reads is part of the test: the flag reads false until IS_DEV has been
    // asked, and true after that.
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_TRUE(BuildSetting::IS_DEV());
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::SLACK(), "qa");
    EXPECT_NE(BuildSetting::BANNER_AD_ID(), "ios");
    // The platform changes without a new load of the settings, so the banner id must be chosen at
    // each read.
    Device::SetPlatform(PlatformName::IPhone);
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "ios");

    Restart();
    // One unknown key makes the whole file invalid, so its _dev has no effect. The options still
    // ask for a development build, yet the app counts as a release.
    WriteAsset("settings/Quillbarn/BuildSetting.json", R"({"_dev": true, "_typo": 1})");
    EXPECT_FALSE(BuildSetting::IS_DEV());
    EXPECT_EQ(TakeError("_typo"), 1);
}

}  // namespace
}  // namespace Quillbarn::Core
