/*
 * Tests the static data tables from JSON text to the values that game code reads. Rows enter the
 * database by direct parsing, from the shipped resources or from a loopback server, and are then
 * read by key or id. The fixture installs the parser before each test, and the server tests set
 * the database address before loading. Frames of zero length let real network traffic pass without
 * using simulated time, so the time budgets are spent only by RunFor. Localised text and social
 * links are tested as users of the same tables.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Assets/Settings.h"
#include "engine/Core/Files.h"
#include "engine/Platform/Links.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/SNSLinker/SNSLinker.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/ExtensionMethod.h"
#include "framework/Statics/Helper.h"
#include "framework/Statics/Model/Locale.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Statics/Parser.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackPeer.h"

namespace Quillbarn::Statics {
namespace {

using namespace Engine;
using namespace LaunchOps::Util::StringExtension;
using testing::ElementsAre;
using Testing::LoopbackPeer;

class StaticsTest : public Testing::EngineTest {
protected:
    StaticsTest() { Helper::Init(std::make_unique<Parser>()); }

    void UseServer(const LoopbackPeer& peer) {
        Settings::Override(BuildTools::BuildSetting::SettingsPath,
                           Text::Format(R"({{"_databaseUrl": "{0}"}})", peer.Url()));
    }

    /// Frames of no length pass, so that a slow machine cannot spend a request's budget.
    bool LoadFromServer() {
        bool loaded = false;
        // The callback writes to a local by reference, which is sound because the loop below
        // doesn't return until the routine has ended.
        const RoutineHandle loading = Core::App::Coroutine(Helper::Co_LoadFromServer([&](bool ok) { loaded = ok; }));
        while (loading.IsRunning()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runtime->Frame(0);
        }
        return loaded;
    }
};

TEST_F(StaticsTest, TheHeaderChoosesTheIndexesAndLaterRowsWin) {
    // The first row is a header naming the indexed columns, here only key, so the id in the second
    // row is ignored and GetCount stays 0. The bare 5 and the row without a key are skipped. B
    // appears twice: it keeps its first place in the order but takes the later value 2.
    DataBase::Parse<RemoteConfig>(R"([{"key": 0}, {"id": 1, "key": "B", "value": 1}, 5, {"key": "A", "value": "x"},
                                      {"value": "keyless"}, {"key": "B", "value": 2}])");
    EXPECT_THAT(DataBase::GetKeys<RemoteConfig>(), ElementsAre("B", "A"));
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
    EXPECT_EQ(RemoteConfigToInt("B"), 2);
    // Text that isn't a number and a key that doesn't exist both read as 0.
    EXPECT_EQ(RemoteConfigToInt("A") + RemoteConfigToInt("absent"), 0);

    // Now both columns are indexed. The text "4" becomes id 4, while the row with id 0 is
    // reachable only by its key.
    DataBase::Parse<RemoteConfig>(R"([{"id": 0, "key": 0}, {"id": "4", "key": "C"}, {"id": 0, "key": "D"}])");
    EXPECT_THAT(DataBase::GetIds<RemoteConfig>(), ElementsAre(4));
    EXPECT_EQ(DataBase::Get<RemoteConfig>(4), DataBase::Get<RemoteConfig>("C"));
    // Parsing adds to what is there: B and A from the first call, C and D from the second.
    EXPECT_EQ(DataBase::GetValuesToList<RemoteConfig>(DataBase::TYPE_BY::KEY).size(), 4u);

    // A header without rows, an object in place of the list and broken JSON end alike, with false
    // and the same error, hence three errors.
    for (const char* bad : {R"([{"key": 0}])", "{}", "[{"}) EXPECT_FALSE(DataBase::Parse<RemoteConfig>(bad));
    EXPECT_EQ(TakeError("Static - RemoteConfig이 비어있습니다."), 3);
}

TEST_F(StaticsTest, TheShippedTableHoldsEveryKeyThatTheGameCountsOn) {
    ASSERT_TRUE(Helper::LoadFromResources());
    for (const char* key :
         {"IS_ON", "IS_START_LV", "IS_INTERVAL", "AB_INVEN_ON", "AB_RV_M_MIN", "AB_RV_M_MAX", "AB_RV_INTERVAL"}) {
        EXPECT_GT(RemoteConfigToInt(key), 0) << key;
    }
    // The value has to be two whole numbers joined by a semicolon.
    EXPECT_THAT(RemoteConfigToString("IS_N_SECSHOW"), testing::MatchesRegex("[0-9]+;[0-9]+"));
}

TEST_F(StaticsTest, TheServerGivesWhatWasNotShippedButNoUnsafeName) {
    LoopbackPeer peer;
    UseServer(peer);
    peer.AnswerWith([](const LoopbackPeer::Request& request) -> LoopbackPeer::Reply {
        // The version list names two tables, but just two requests arrive: the list itself and
        // RemoteConfig. The name that climbs out of the folder is never asked for. The load
        // reports false, yet the fetched row is in use.
        if (request.path.ends_with("versions.json")) return {.body = R"({"../evil": 1, "RemoteConfig": 99})"};
        return {.body = R"([{"key": 0}, {"key": "FRESH", "value": 5}])"};
    });
    EXPECT_FALSE(LoadFromServer());
    EXPECT_EQ(RemoteConfigToInt("FRESH"), 5);
    ASSERT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(peer.Requests()[1].path, "/statics/honeyrill/RemoteConfig/data.json");

    peer.Answer(200, R"({"RemoteConfig": 1})");
    EXPECT_TRUE(LoadFromServer());
    // Only the version list is fetched this time, 2 + 1 = 3, so at version 1 the table isn't
    // downloaded. The list is then stored exactly as received.
    EXPECT_EQ(peer.Requests().size(), 3u);
    EXPECT_EQ(Files::Read(dataFolder.PathOf("versions.txt")), R"({"RemoteConfig": 1})");
}

TEST_F(StaticsTest, ASilentServerCostsItsBudgetAndTheShippedTablesServe) {
    LoopbackPeer peer;
    UseServer(peer);
    peer.AnswerWith([](const auto&) { return LoopbackPeer::Reply{.stall = true}; });
    bool loaded = false;
    Core::App::Coroutine(Helper::Co_LoadFromServer([&](bool ok) { loaded = ok; }));
    // Nothing is ever answered, so the routine can end only by running out of time. The shipped
    // tables then make the load count as successful.
    RunFor(15.1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(RemoteConfigToInt("IS_ON"), 1);
}

TEST_F(StaticsTest, EachTableFromTheServerHasABudgetOfItsOwn) {
    LoopbackPeer peer;
    UseServer(peer);
    peer.AnswerWith([](const LoopbackPeer::Request& request) {
        if (request.path.ends_with("versions.json")) return LoopbackPeer::Reply{.body = R"({"Fresh": 1})"};
        return LoopbackPeer::Reply{.stall = true};
    });
    // An optional tells "no answer yet" apart from a reported false, which a plain bool couldn't.
    std::optional<bool> result;
    Core::App::Coroutine(Helper::Co_LoadFromServer([&](bool ok) { result = ok; }));
    // The loop stops once the table request has arrived, and the limit on tries keeps a missing
    // request from hanging the test.
    for (int tries = 0; tries < 10000 && peer.Requests().size() < 2; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runtime->Frame(0);
    }
    ASSERT_EQ(peer.Requests().size(), 2u);
    // After 14 the table request is still waiting, and after 14 + 2 = 16 it has been given up,
    // with false as the result.
    RunFor(14);
    EXPECT_FALSE(result.has_value());
    RunFor(2);
    EXPECT_EQ(result, false);
}

TEST_F(StaticsTest, LocalisedRowsFollowTheAppsLanguage) {
    // In the raw literal both backslashes reach the JSON parser, which leaves one backslash and an
    // n. Locale turns that pair into a line break and puts 7 in place of {0}.
    DataBase::Parse<Locale>(R"([{"key": 0}, {"key": "hello", "en": "Hello\\n{0}", "ko": "안녕"}])");
    EXPECT_EQ(ExtensionMethod::Locale("hello", 7), "Hello\n7");
    Core::App::SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(ExtensionMethod::Locale("hello"), "안녕");
    Core::App::SetLanguage(SystemLanguage::Unknown);
    // With no usable language the key itself is returned, just as for a key that isn't in the
    // table.
    EXPECT_EQ(ExtensionMethod::Locale("hello"), "hello");
    EXPECT_EQ(ExtensionMethod::Locale("absent"), "absent");
}

TEST_F(StaticsTest, SocialLinksAndRewardsComeFromTheTable) {
    using namespace Core::SNSLinker;
    DataBase::Parse<RemoteConfig>(R"([{"key": 0}, {"key": "SNS_A_ON", "value": "true"}, {"key": "SNS_A_I", "value": ""},
        {"key": "SNS_A_Y", "value": "https://example.com/new"}, {"key": "SNS_A_T", "value": "file:///etc/passwd"},
        {"key": "SNS_A_I_RA", "value": 300}, {"key": "SNS_A_Y_RA", "value": -50}])");
    std::vector<std::string> opened;
    // Addresses are recorded here instead of being opened, and the comma expression reports
    // success.
    Links::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });

    EXPECT_FALSE(Enabled());
    EXPECT_TRUE(TryOpenSNS(ESNSType::Instagram));
    EXPECT_TRUE(TryOpenSNS(ESNSType::Youtube));
    // The file address is refused before it reaches the opener, so the list below holds only two
    // entries.
    EXPECT_FALSE(TryOpenSNS(ESNSType::TikTok));
    EXPECT_THAT(opened, ElementsAre(testing::StartsWith("https://example.com/quillbarn"), "https://example.com/new"));
    EXPECT_EQ(GetRewardAmount(ESNSType::Instagram), 300);
    // A negative reward and one that isn't in the table both count as nothing.
    EXPECT_EQ(GetRewardAmount(ESNSType::Youtube) + GetRewardAmount(ESNSType::TikTok), 0);
}

}  // namespace
}  // namespace Quillbarn::Statics
