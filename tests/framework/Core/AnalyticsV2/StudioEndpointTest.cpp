/*
 * Sends analytics records to an HTTPS peer on the same machine and compares the request bodies
 * that arrive. Start writes settings and device data, fixes the play time, and then starts
 * analytics, so the values common to the records are known in advance. Records leave in the order
 * they were logged, and the peer keeps its requests across restarts. A test can therefore show
 * that a record was held back by logging a wanted one after it and waiting for that one.
 */
#include <cmath>
#include <thread>

#include "engine/Core/Files.h"
#include "engine/Core/JsonTree.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/AnalyticsV2/Handlers/QbAnalyticHelper.h"
#include "framework/Core/AnalyticsV2/Server/Logger.h"
#include "tests/support/AnalyticsFixture.h"
#include "tests/support/LoopbackPeer.h"

namespace Quillbarn::Analytics {
namespace {

using namespace testing;
using Testing::LoopbackPeer;
namespace Mirror = Core::AnalyticsV2::Handlers::QbAnalyticHelper;

class StudioEndpointThreadTest : public Testing::AnalyticsFixture {
protected:
    // The sender looks at the code in the body as well as at the HTTP status. With this answer a
    // record is accepted at the first try, so one record means one request.
    StudioEndpointThreadTest() { peer.Answer(200, R"({"code": 200, "msg": "ok"})"); }

    /// Leaves one second of play time, which no longer grows.
    void Start(const std::string& moreSettings = "{}") {
        SetBuildSettings(Engine::WriteJson({{"_studioUrl", peer.Url()}, {"_caFile", peer.CaFile()}}));
        // Applied second, so a test can replace a setting from the line above; settings it does
        // not name stay in force.
        SetBuildSettings(moreSettings);
        // These values come back in the expected bodies, with googleAdId appearing as idfa.
        Engine::Files::WriteOrThrow(Engine::DataFolder::PathOf("device_info.json"),
                                    R"({"countryCode": "KR", "deviceId": "device", "googleAdId": "advert"})");
        DeviceInfo::DeviceInstallationInfo::RecordAccessDate();
        DeviceInfo::DeviceInfoManager::Initialize({});
        // The pair runs before StartAnalytics so that no record can catch the play time while it
        // is still changing. It yields one session and one second, which the bodies show as
        // session_count and both playtime fields.
        Session::SessionTimeTracker::Initialize();
        Session::SessionTimeTracker::Quit();
        StartAnalytics();
    }

    static void LogRevenue(double revenue) {
        Mirror::Log(Mirror::AdFormat::reward, "Inventory", "unit", "net", "slot", "", revenue);
    }

    // Blocks until the peer has received count requests since the fixture was made, including
    // those from before a Restart. Matching the complete list also exposes a request too many.
    std::vector<std::string> Bodies(std::size_t count) const {
        std::vector<std::string> bodies;
        for (const auto& request : peer.AwaitRequests(count)) bodies.push_back(request.body);
        return bodies;
    }

    LoopbackPeer peer{LoopbackPeer::Scheme::Https};
};

TEST_F(StudioEndpointThreadTest, RecordsArriveInTheirExactForm) {
    Start();
    // The key "country" is also a common field, so the event's own value must move to "country_"
    // and not overwrite KR. The quote in the value checks the escaping.
    Core::AnalyticsV2::AnalyticsSender::CustomEvent().Send("sale", {{"country", "a\"b"}}, {{"count", 5}},
                                                           {{"price", 0.5}});
    LogRevenue(0.25);

    const auto requests = peer.AwaitRequests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].path, "POST /write_to_bigquery");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json; charset=utf-8");
    // In a _ga record the common numbers and the count are written as text, while the price stays
    // a number.
    EXPECT_EQ(requests[0].body,
              R"({"t_id":"_ga","data":{"event_name":"sale","date":"2026-03-02","install_date":"2026-03-02",)"
              R"("country":"KR","cohort":"0","cohort_play":"0","os":"android","session_count":"1","version":"1.0.0",)"
              R"("playtime_user":"1","playtime_device":"1","lv_current":"1","lv_max":"1","ab_status":"off",)"
              R"("dynamic_tier":"0","bundle_id":"com.quillbarn.honeyrill","device_id":"device","api_v":"241025",)"
              R"("country_":"a\"b","count":"5","price":0.5}})");
    // In an _iaa record the same common fields, such as cohort and session_count, are real
    // numbers.
    EXPECT_EQ(requests[1].body,
              R"({"t_id":"_iaa","data":{"date":"2026-03-02","install_date":"2026-03-02","country":"KR","cohort":0,)"
              R"("cohort_play":0,"user_id":"","os":"android","session_count":1,"version":"1.0.0","playtime_user":1,)"
              R"("playtime_device":1,"lv_current":1,"lv_max":1,"ab_status":"off","ab_config":"","dynamic_tier":0,)"
              R"("bundle_id":"com.quillbarn.honeyrill","campaign":"","traffic_source":"","device_id":"device",)"
              R"("api_v":241025,"adjust_id":"","ad_format":"reward","placement":"Inventory","ad_unit_id":"unit",)"
              R"("idfa":"advert","idfv":"","network":"net","ad_placement":"slot","waterfall":"","revenue":0.25}})");
}

TEST_F(StudioEndpointThreadTest, MoneyRoundsToTheEvenDigit) {
    Start();
    // Revenue keeps six decimals and a tie goes to the even digit: 12.5 millionths become 12 and
    // 13.5 become 14. NaN has no JSON form, so that record ends at "waterfall" without a revenue.
    LogRevenue(0.0000125);
    LogRevenue(0.0000135);
    LogRevenue(NAN);
    // Prices keep two decimals: 98.5 hundredths go to 98, and 99.5 to 100, written as 1.0. The
    // float nearest to 0.985 lies slightly above it, so rounding its exact binary value would give
    // 0.99 instead.
    Mirror::Log(Mirror::ItemCategory::inapp, "gems", 0.985f);
    Mirror::Log(Mirror::ItemCategory::subscription, "pass", 0.995f);

    EXPECT_THAT(Bodies(5), ElementsAre(EndsWith(R"("revenue":1.2e-05}})"), EndsWith(R"("revenue":1.4e-05}})"),
                                       EndsWith(R"("waterfall":""}})"),
                                       EndsWith(R"("category":"inapp","pid":"gems","price":0.98,"count":0}})"),
                                       HasSubstr(R"("price":1.0,)")));
}

TEST_F(StudioEndpointThreadTest, FiltersKeepRecordsBack) {
    Start();
    // The first two names are filtered out. As records go out in order, they would have reached
    // the peer ahead of "wanted".
    Mirror::Log("xADFN_ISC_S", {});
    Mirror::Log("AN_ERROR_EVENT", {});
    Mirror::Log("wanted", {});
    EXPECT_THAT(Bodies(1), ElementsAre(HasSubstr("wanted")));

    Restart();
    // With a foreign bundle prefix the custom event is held back, but ad revenue still goes out.
    // The leading wildcard below stands for "wanted" from the first start.
    Start(R"({"_studioBundlePrefix": "elsewhere"})");
    Mirror::Log("foreign", {});
    LogRevenue(1);
    EXPECT_THAT(Bodies(2), ElementsAre(_, HasSubstr("_iaa")));

    // Takes effect with the Restart that follows. At this version neither the event nor the
    // revenue is sent, while text given straight to the logger passes by these filters.
    options.version = "1.4.0";
    Restart();
    Start();
    Mirror::Log("invalid version", {});
    LogRevenue(1);
    Server::Logger::Log("last");
    EXPECT_THAT(Bodies(3), ElementsAre(_, _, "last"));
}

TEST_F(StudioEndpointThreadTest, ARecordGetsThreeTries) {
    peer.AnswerWith([tries = 0](const LoopbackPeer::Request&) mutable {
        // Three kinds of failure: a bad status in spite of a good body, a bad code under a good
        // status, and a body that is not JSON. They use up the three tries for "a", which is then
        // dropped so that "b" can go. Code 999 ends the matter at the first try, so "b" and "c"
        // arrive once.
        const LoopbackPeer::Reply replies[] = {{500, R"({"code": 200})"}, {200, R"({"code": 500})"}, {200, "<html>"}};
        return tries < 3 ? replies[tries++] : LoopbackPeer::Reply{200, R"({"code": 999})"};
    });
    Start();
    for (const char* record : {"a", "b", "c"}) Server::Logger::Log(record);

    EXPECT_THAT(Bodies(5), ElementsAre("a", "a", "a", "b", "c"));
}

TEST_F(StudioEndpointThreadTest, AnUntrustedPeerGetsNothing) {
    // Replaces the peer's certificate file that Start has just set, so the TLS handshake must fail
    // before a body is sent.
    Start(R"({"_caFile": ""})");
    Server::Logger::Log("private");
    // Gives the sender time to try. "private" must not arrive now, nor be carried over the restart
    // and sent to the peer once it is accepted.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Restart();

    Start();
    Server::Logger::Log("trusted");
    EXPECT_THAT(Bodies(1), ElementsAre("trusted"));
}

TEST_F(StudioEndpointThreadTest, QuittingDropsTheQueueInsteadOfWaiting) {
    peer.AnswerWith([](const auto&) { return LoopbackPeer::Reply{.stall = true}; });
    Start();
    Server::Logger::Log("a");
    Server::Logger::Log("b");
    // Makes sure that "a" is on its way and stalled while "b" waits behind it. The reset then has
    // to abandon both without waiting for a reply.
    peer.AwaitRequests(1);
    runtime.reset();

    EXPECT_THAT(Bodies(1), ElementsAre("a"));
}

TEST(StudioRecord, OnlyValuesThatJsonCanHoldAreWritten) {
    // Entries with no value, NaN or infinity are left out along with their keys. A 64-bit integer
    // is written as text, while an int stays a number.
    EXPECT_EQ(Server::Logger::DictionaryToJson({{"none", {}},
                                                {"k\"ey", ""},
                                                {"int", 5},
                                                {"long", std::int64_t{5}},
                                                {"flag", true},
                                                {"small", 1e-5},
                                                {"nan", NAN},
                                                {"huge", HUGE_VAL}}),
              R"({"k\"ey":"","int":5,"long":"5","flag":true,"small":1e-05})");
}

}  // namespace
}  // namespace Quillbarn::Analytics
