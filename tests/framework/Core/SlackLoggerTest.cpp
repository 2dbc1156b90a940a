/*
 * Runs error reporting end to end against two loopback servers, one standing in for the chat
 * service over HTTPS and one for the error database. An error logged while the app component
 * exists becomes a main message, a threaded detail post and a picture upload. Each test calls
 * Configure first, since the server addresses reach the logger through the overridden build
 * settings. Progress is followed through log lines, because the replies arrive in real time.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Assets/Settings.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Screen.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/SlackLogger.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackPeer.h"

namespace Quillbarn::Core {
namespace {

using namespace Engine;
using namespace testing;
using Testing::LoopbackPeer;

class SlackLoggerTest : public Testing::EngineTest {
protected:
    void Configure(bool development) {
        Screen::SetDisplaySize({32, 32});
        // Doubled braces in the format text come out as single JSON braces, while the numbered
        // ones are filled in.
        Settings::Override(BuildTools::BuildSetting::SettingsPath,
                           Text::Format(R"({{"_dev": {0}, "_chatUrl": "{1}", "_caFile": "{2}", "_databaseUrl": "{3}",
                                            "_chatToken": "s3cret&x", "_slack": "C1", "_developerId": "U1"}})",
                                        development ? "true" : "false", chat.Url(), chat.CaFile(), database.Url()));
    }

    [[nodiscard]] bool AwaitLine(std::string_view text, int count = 1) {
        return RunUntil(
            [&] {
                // The pause gives the loopback traffic real time to arrive between frames.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return CountLogged(text) >= count;
            },
            1000);
    }

    LoopbackPeer chat{LoopbackPeer::Scheme::Https};
    LoopbackPeer database;
};

TEST_F(SlackLoggerTest, EachDistinctErrorIsReportedOnceWithItsDetailsAndPicture) {
    Configure(true);
    // The first post has no thread_ts and is answered with 1.1, later ones with 2.2. The differing
    // values let the checks below tell which reply each following request was threaded under.
    chat.AnswerWith([](const LoopbackPeer::Request& request) -> LoopbackPeer::Reply {
        return {.body = request.fields.contains("thread_ts") ? R"({"ok": true, "ts": "2.2"})"
                                                             : R"({"ok": true, "ts": "1.1"})"};
    });
    Object::Create("App").AddComponent<App>();
    // The volatile counter keeps the loop from being unrolled, so the three errors share one call
    // site and callstack and count as one error.
    for (volatile int again = 0; again < 3; again = again + 1) Log::Error("burnt \"soup\" & more");
    ASSERT_TRUE(AwaitLine("SEND_TO_SLACK] End"));

    const auto posts = chat.Requests();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].path, "/api/chat.postMessage");
    EXPECT_THAT(posts[0].fields,
                IsSupersetOf({Pair("token", "s3cret&x"), Pair("channel", "C1"), Pair("icon_emoji", ":honeyrill:"),
                              Pair("text", "`Alert!`  `DEV`  Android  v1.0.0  Honeyrill\n<@U1>")}));
    EXPECT_EQ(posts[0].fields.at("attachments"),
              R"([{"color":"ff5040","title":"Exception type","text":"burnt \"soup\" & more"}])");
    EXPECT_EQ(posts[1].fields.at("thread_ts"), "1.1");
    EXPECT_THAT(posts[1].fields.at("attachments"),
                ContainsRegex("Device Name.*Device Model.*Operating System.*Callstack.*0x"));
    EXPECT_EQ(posts[2].path, "/api/files.upload");
    // The picture hangs under the detail post's 2.2, not under the main message's 1.1.
    EXPECT_EQ(posts[2].fields.at("thread_ts"), "2.2");
    EXPECT_THAT(posts[2].files.at("file").bytes, StartsWith("\x89PNG"));
    EXPECT_EQ(database.AwaitRequests(1).at(0).path, "/error_log/com_quillbarn_honeyrill/aos/1_0_0.json");

    // A different text makes a new report, so the chat goes from three requests to six, while the
    // database stays at one.
    Log::Error("burnt ANZU");
    ASSERT_TRUE(AwaitLine("SEND_TO_SLACK] End", 2));
    EXPECT_EQ(chat.Requests().size(), 6u);
    EXPECT_EQ(database.Requests().size(), 1u);
    EXPECT_EQ(CountLogged("s3cret"), 0);
    TakeError("burnt");
}

TEST_F(SlackLoggerTest, ARefusalOrARedirectEndsTheReport) {
    Configure(true);
    const std::pair<LoopbackPeer::Reply, const char*> cases[] = {
        {{.body = R"({"ok": false, "ts": "1.1"})"}, "Failed to send main message."},
        {{.status = 307, .location = chat.Url("/elsewhere")}, "Failed to send main message."},
        {{.body = "<html>"}, "Failed to parse thread ts"}};
    for (size_t count = 0; const auto& [reply, line] : cases) {
        // Two cases wait for the same line, so a line left from the first would end the second
        // wait too early.
        logged.clear();
        chat.AnswerWith([reply](const auto&) { return reply; });
        // The count serves twice: as a stack text that differs per case, so that no report is
        // taken for a repeat, and as the expected total. One request per case means that no
        // details or picture follow a failed main message, and that the redirect isn't followed.
        SlackLogger::Send("error", Text::Of(++count));
        ASSERT_TRUE(AwaitLine(line));
        EXPECT_EQ(chat.Requests().size(), count);
    }
}

TEST_F(SlackLoggerTest, ItIsOffInAReleaseAndWithoutAnAddress) {
    Configure(false);
    Object::Create("App").AddComponent<App>();
    Log::Error("burnt soup");
    // Success here is the wait running out, so the pause matters: without it a late request could
    // be missed.
    EXPECT_FALSE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !chat.Requests().empty() || !database.Requests().empty();
        },
        3));
    EXPECT_FALSE(SlackLogger::IsInited());
    EXPECT_EQ(CountLogged("SEND_TO_SLACK"), 0);
    TakeError("burnt");
    logged.clear();
    options.development = true;
    Restart();
    SlackLogger::Send("error", "stack");
    EXPECT_THAT(logged, IsEmpty());
}

}  // namespace
}  // namespace Quillbarn::Core
