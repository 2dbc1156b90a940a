/*
 * Runs the session, installation and device records through launches, day changes and faulty
 * files, and checks the values and the stored JSON. A test seeds a file in the data folder with
 * Store, drives the managers through their static calls, and reads the result with Stored. Restart
 * stands for the end of one launch and the start of the next, so what survives it must have come
 * from disk. The session and country tests also have background threads at work, so they wait for
 * a tick or a callback before they compare anything.
 */
#include <future>
#include <set>
#include <thread>

#include "engine/Core/Files.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Time.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/AnalyticsV2/Session/TimeTracker.h"
#include "tests/support/AnalyticsFixture.h"
#include "tests/support/LoopbackPeer.h"

namespace Quillbarn::Analytics {
namespace {

using namespace DeviceInfo;
using namespace Session;
using namespace std::chrono_literals;
using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;
using Testing::LoopbackPeer;

constexpr double Day = 24 * 3600;

class RecordsTest : public Testing::AnalyticsFixture {
protected:
    static void Store(std::string_view file, std::string_view text) {
        Engine::Files::WriteOrThrow(Engine::DataFolder::PathOf(file), text);
    }

    static Engine::Json Stored(std::string_view file) {
        return Engine::ParseJson(Engine::Files::ReadOrThrow(Engine::DataFolder::PathOf(file)));
    }
};

TEST(SessionData, MidnightRestartsTodaysTimeAndOnlyAStartRestartsTheCount) {
    // One second before midnight, so the second CountSecond below falls on 2026-03-03. Today's
    // time drops to zero and then counts that second, giving 00:00:01, while the total reaches
    // 00:00:02 and the two starts stay counted.
    const DateTime evening = *DateTime::FromFields(2026, 3, 2, 23, 59, 59);
    SessionData data = SessionData::Fresh(evening);
    data.StartApp(evening);
    data.StartApp(evening);
    data.CountSecond(evening);
    data.CountSecond(evening + TimeSpan::FromSeconds(1));

    EXPECT_EQ(data.currentDate, "2026-03-03");
    EXPECT_EQ(data.todayPlayTime, "00:00:01");
    EXPECT_EQ(data.totalPlayTime, "00:00:02");
    EXPECT_EQ(data.sessionCount, 2);

    // This is 2026-03-04 23:59:59, a later date than the 2026-03-03 on record. The start therefore
    // clears today's time and begins the count again at 1 instead of going on to 3.
    data.StartApp(evening + TimeSpan::FromDays(2));
    EXPECT_EQ(data.todayPlayTime, "00:00:00");
    EXPECT_EQ(data.sessionCount, 1);
}

class SessionThreadTest : public RecordsTest {
protected:
    /// Waits until a whole tick has begun after this call.
    static void AwaitTick(const TimeTracker& tracker) {
        // The loop has no time limit, so it may be called only while the tracker is counting. On a
        // paused tracker the total would stay equal and the test would hang.
        const TimeSpan before = tracker.Data().TotalPlayTimeSpan();
        while (tracker.Data().TotalPlayTimeSpan() == before) std::this_thread::sleep_for(1ms);
    }
};

TEST_F(SessionThreadTest, AGapOfMoreThanFiveMinutesEitherWayStartsASession) {
    TimeTracker tracker(1ms);
    // The gaps add up on one tracker: 240 seconds stay within the session, 360 open the second
    // one, and 600 seconds backwards open the third. Waiting for a tick after each shift gives the
    // tracker's thread the chance to notice the new time.
    for (const auto& [minutes, sessions] : {std::pair{4, 1}, {6, 2}, {-10, 3}}) {
        clock->Shift(minutes * 60);
        AwaitTick(tracker);
        EXPECT_EQ(tracker.Data().sessionCount, sessions) << minutes;
    }
}

TEST_F(SessionThreadTest, APauseStopsTheCounting) {
    TimeTracker tracker(1ms);
    tracker.Pause();
    const TimeSpan paused = tracker.Data().TotalPlayTimeSpan();
    // At a tick of 1 ms this leaves room for dozens of counted seconds, so the limit of one below
    // tells a stopped counter from a running one.
    std::this_thread::sleep_for(50ms);
    // One tick may have been under way.
    EXPECT_LE((tracker.Data().TotalPlayTimeSpan() - paused).TotalSeconds(), 1);
    tracker.Resume();
    AwaitTick(tracker);
}

TEST_F(SessionThreadTest, AnOlderRecordGoesOnAndQuittingStampsIt) {
    // Reading the count before Initialize is a caller's mistake and throws; it does not return a
    // zero.
    EXPECT_THROW(SessionTimeTracker::GetSessionCount(), std::logic_error);
    // One unreadable field does not spoil the rest. The junk value restarts at zero, the missing
    // userTotalPlayTime does too, and the id and the total are kept. As the date is the clock's
    // own day, the count goes from 2 to 3.
    Store("session_data.json", R"({"sessionCount": 2, "sessionId": "kept", "todayPlayTime": "junk",
                                   "totalPlayTime": "1.02:00:00", "currentDate": "2026-03-02"})");
    SessionTimeTracker::Initialize();
    SessionTimeTracker::Quit();

    // Comparing the whole text pins field order and number formats as well. Even with Quit right
    // after Initialize one second is counted, which takes the total from 1.02:00:00 to 1.02:00:01.
    EXPECT_EQ(
        Engine::WriteJson(Stored("session_data.json")),
        R"({"sessionStartTime":"2026-03-02T09:00:00.0000000+00:00","elapsedTime":"00:00:01","sessionCount":3,)"
        R"("sessionId":"kept","todayPlayTime":"00:00:01","totalPlayTime":"1.02:00:01","userTotalPlayTime":"00:00:01",)"
        R"("currentDate":"2026-03-02","lastSessionEndTime":"2026-03-02T09:00:00.0000000+00:00"})");
}

TEST_F(SessionThreadTest, GarbageGivesAFreshRecordAndTheThreadEndsWithoutQuit) {
    Store("session_data.json", "{garbage");
    SessionTimeTracker::Initialize();
    // Quit is left out on purpose: the running thread has to end with the runtime, and the fresh
    // record must still reach the file.
    Restart();

    EXPECT_EQ(CountLogged("Failed to load session data: "), 1);
    const Engine::Json stored = Stored("session_data.json");
    EXPECT_EQ(stored["sessionCount"], 1);
    EXPECT_THAT(stored["sessionId"].get<std::string>(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(RecordsTest, TheInstallationCountsUtcDays) {
    DeviceInstallationInfo::RecordAccessDate();
    // "Unknown" does not settle the channel, so "Search" can still replace it after the restart.
    // Once a real channel is stored, the later "Video" is ignored.
    DeviceInstallationInfo::SetUserAcquisitionChannel("Unknown", "");
    // From 09:00 on 2 March this leads to 01:48 on 5 March. Calendar days are counted, so the
    // result is 3 although fewer than three full days have passed.
    clock->Advance(2.7 * Day);
    Restart();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInstallationInfo::SetUserAcquisitionChannel("Search", "spring");
    DeviceInstallationInfo::SetUserAcquisitionChannel("Video", "summer");

    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    // Two dates are stored, but the day of installation does not count as an active day. The
    // repeated access on 5 March adds no second entry.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
    EXPECT_EQ(Engine::WriteJson(Stored("device_installation_info.json")),
              R"({"userAcquisitionChannel":"Search","userCampaign":"spring",)"
              R"("installationDate":"2026-03-02T09:00:00.0000000Z","accessedDates":["2026-03-02","2026-03-05"]})");
}

TEST_F(RecordsTest, ACombinedChannelIsSplit) {
    // The campaign starts at a later word with an underscore inside it, here brand_kw, and takes
    // the rest of the text. An underscore in the first word or at the end of a word does not
    // split.
    const std::array<std::string, 3> cases[] = {{"Search Net brand_kw 12", "Search Net", "brand_kw 12"},
                                                {"Organic Installs", "Organic Installs", ""},
                                                {"my_net trailing_ word", "my_net trailing_ word", ""}};
    for (const auto& [stored, channel, campaign] : cases) {
        Store("device_installation_info.json",
              R"({"installationDate": "2026-03-01T23:30:00Z", "userAcquisitionChannel": ")" + stored + "\"}");
        Restart();
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), channel);
        EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), campaign);
    }
}

TEST_F(RecordsTest, UnreadableRecordsStartOver) {
    // This is valid JSON with an unreadable date. The whole record is dropped, so the access of
    // 2020 must not show up as an active day.
    Store("device_installation_info.json", R"({"installationDate": "long ago", "accessedDates": ["2020-01-01"]})");
    Store("device_info.json", "[1");
    DeviceInstallationInfo::RecordAccessDate();
    bool called = false;
    DeviceInfoManager::Initialize([&] { called = true; });

    EXPECT_EQ(TakeError("Failed to load device installation info: "), 1);
    EXPECT_EQ(TakeError("Failed to load device info: "), 1);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);
    // The shipped settings name no address, so nothing is looked up.
    EXPECT_TRUE(called);
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    // The new id is written during Initialize, so a launch that ends early does not lose it.
    EXPECT_EQ(Stored("device_info.json")["deviceId"], DeviceInfoManager::DeviceId());
}

TEST_F(RecordsTest, EachInstallationDrawsADeviceIdOfItsOwn) {
    std::set<std::string> ids;
    for (int installation = 0; installation < 3; ++installation) {
        // Removing the file makes the next launch a new installation. The second Restart in this
        // round keeps the file, and the id must then stay the same.
        Engine::Files::DeleteOrThrow(Engine::DataFolder::PathOf("device_info.json"));
        Restart();
        DeviceInfoManager::Initialize([] {});
        const std::string id = DeviceInfoManager::DeviceId();
        // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        ids.insert(id);
        Restart();
        DeviceInfoManager::Initialize([] {});
        EXPECT_EQ(DeviceInfoManager::DeviceId(), id);
    }
    EXPECT_EQ(ids.size(), 3u);
}

class CountryThreadTest : public RecordsTest {
protected:
    void Start(std::function<void()> onInitialized) {
        Restart();
        // The settings have to be in place before Initialize, which decides by the address whether
        // to look the country up.
        SetBuildSettings(Engine::WriteJson({{"_geolocationUrl", peer.Url()}, {"_caFile", peer.CaFile()}}));
        DeviceInfoManager::Initialize(std::move(onInitialized));
    }

    std::string CountryAfterStart() {
        // The callback may run on another thread, so it shares ownership of the promise.
        // SetAdjustId changes the record while the lookup may still be under way, and get() then
        // blocks until the callback has run.
        const auto country = std::make_shared<std::promise<std::string>>();
        Start([country] { country->set_value(DeviceInfoManager::CountryCode()); });
        DeviceInfoManager::SetAdjustId("set meanwhile");
        return country->get_future().get();
    }

    LoopbackPeer peer{LoopbackPeer::Scheme::Https};
};

TEST_F(CountryThreadTest, EveryStartAsksUntilTwoLettersCome) {
    // A good body does not make up for status 500, and K1 has the right length but is not two
    // letters. Each failure leaves the country unknown and logs one error.
    for (const auto& [status, reply] : {std::pair{500, "KR"}, {200, "<html>"}, {200, "K1"}, {200, ""}}) {
        peer.Answer(status, reply);
        EXPECT_EQ(CountryAfterStart(), "Unknown");
        EXPECT_EQ(TakeError("Error fetching country code: "), 1);
    }
    const std::string deviceId = DeviceInfoManager::DeviceId();

    peer.Answer(200, "KR\n");
    EXPECT_EQ(CountryAfterStart(), "KR");
    EXPECT_EQ(CountryAfterStart(), "KR");
    // Four failed starts and one success make five requests. The last start found KR in the record
    // and did not ask again.
    EXPECT_THAT(peer.Requests(), AllOf(SizeIs(5), Each(Field(&LoopbackPeer::Request::path, "/country"))));
    EXPECT_EQ(DeviceInfoManager::DeviceId(), deviceId);
}

TEST_F(CountryThreadTest, QuittingDoesNotWaitForASilentPeer) {
    peer.AnswerWith([](const auto&) { return LoopbackPeer::Reply{.stall = true}; });
    Start([] { ADD_FAILURE() << "the lookup ran to its time-out"; });
    // Quitting before the request has arrived would prove nothing; from here on the lookup is
    // known to be waiting for its reply.
    peer.AwaitRequests(1);
    runtime.reset();
}

}  // namespace
}  // namespace Quillbarn::Analytics
