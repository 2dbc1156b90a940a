/*
 * Sends an error to a chat channel as three linked posts, each built as a request and run by the
 * same coroutine. `Send` filters on the caller's side and then starts `Report`, which posts the
 * alert, reads the message's `ts` from the answer, and replies in that thread with the device and
 * the call stack, then with a picture. The next post needs the one before it, so the first failure
 * ends the report. The global `State` holds the hashes already seen and the device attachments,
 * whose presence also tells `Init` that it has run.
 */
#include "framework/Core/SlackLogger.h"

#include <optional>
#include <set>

#include "engine/Core/Files.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Http.h"
#include "engine/Render/Graphics.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/DevelopmentDatabase.h"
#include "framework/Util/Extensions/RecordExtensions.h"

namespace Quillbarn::Core::SlackLogger {

using namespace Engine;
using namespace BuildTools;

namespace {

constexpr const char* JNN_COLOR = "color";
constexpr const char* JNN_TITLE = "title";
constexpr const char* JNN_TEXT = "text";
constexpr const char* JNN_THREAD_TS = "ts";
constexpr const char* PLATFORM_TYPE = "Android";

// Both members last for the run. `_additionalDatas` doubles as the "is initialised" mark: it
// starts as an empty array, and `Init` fills it with three entries.
struct State {
    std::set<size_t> _reportedHashes;
    Json _additionalDatas = Json::array();
};

/// What the chat service answered. It was not delivered when the request failed or the service refused it.
struct Reply {
    bool delivered = false;
    std::string ts;
};

const std::string& SlackChannelId() {
    return BuildSetting::SLACK();
}

const std::string& SlackUserId() {
    return BuildSetting::DEVELOPER_ID();
}

// Builds one entry of the `attachments` list. The list travels as JSON text inside a form field,
// which is why callers pass it through `WriteJson`.
Json Attachment(std::string_view color, std::string_view title, std::string_view text) {
    return {{JNN_COLOR, color}, {JNN_TITLE, title}, {JNN_TEXT, text}};
}

/// Puts the token before the fields, and the sender's picture and name after them.
Http::Fields Signed(Http::Fields fields) {
    fields.insert(fields.begin(), {"token", BuildSetting::S_TOKEN()});
    fields.emplace_back("icon_emoji", ":" + BuildSetting::CODE() + ":");
    fields.emplace_back("username", Application::ProductName());
    return fields;
}

Http::Request Message(Http::Fields fields) {
    return Http::Request::PostForm(BuildSetting::CHAT_URL() + "/api/chat.postMessage", Signed(std::move(fields)));
}

// The `<@...>` part is Slack's syntax for a mention, so the developer's id has to be a member id
// and not a display name.
Http::Request Alert(std::string_view condition) {
    const std::string text =
        Text::Format("`Alert!`  `{0}`  {1}  v{2}  {3}\n<@{4}>{5}", BuildSetting::IS_DeployAll() ? "QA" : "DEV",
                     PLATFORM_TYPE, Application::Version(), Application::ProductName(), SlackUserId(), "");
    const Json attachments = Json::array({Attachment("ff5040", "Exception type", condition)});
    return Message({{"channel", SlackChannelId()}, {"text", text}, {"attachments", WriteJson(attachments)}});
}

Http::Request Details(const std::string& thread, std::string_view stackTrace) {
    // This is a copy on purpose. Appending the call stack to the shared array itself would carry
    // it into the later reports.
    Json attachments = Global<State>()._additionalDatas;
    attachments.push_back(Attachment("50ff40", "Callstack", stackTrace));
    return Message({{"thread_ts", thread}, {"channel", SlackChannelId()}, {"attachments", WriteJson(attachments)}});
}

Http::Request Upload(const std::string& thread, std::string png) {
    return Http::Request::PostMultipart(BuildSetting::CHAT_URL() + "/api/files.upload",
                                        Signed({{"thread_ts", thread}, {"channels", SlackChannelId()}}),
                                        {"file", "screenshot.png", "image/png", std::move(png)});
}

Reply ReadReply(const Http::Response& response) {
    // A failed request or an empty body gives the default reply, which is not delivered and has no
    // `ts`.
    if (!response.Ok() || response.body.empty()) return {};
    const Json reply = ParseJsonOrNull(response.body);
    // Only an `ok` that reads as "false" counts as a refusal. The `ts` is taken separately, so a
    // delivered reply may still have an empty one, and `Report` checks for both.
    return {.delivered = Util::StringExtensions::MemberText(reply, "ok") != "false",
            .ts = Util::StringExtensions::MemberText(reply, JNN_THREAD_TS)};
}

// `reply` must outlive the wait. `Report` keeps it in its own coroutine frame and awaits this
// routine, so the pointer stays valid. The certificate file has to be set before the request is
// moved into the call.
Routine Post(Http::Request request, Reply* reply) {
    request.caFile = BuildSetting::CA_FILE();
    const Http::Call call(std::move(request));
    co_await Until([&] { return call.IsDone(); });
    *reply = ReadReply(call.Result());
}

/// The file is for whoever looks at the device. Each report uploads the bytes of its own picture.
std::optional<std::string> TakeScreenshot() {
    try {
        std::string png = Graphics::Screenshot().EncodePng();
        // A failed write throws as well, so the picture is then not uploaded either, although it
        // was encoded.
        Files::WriteOrThrow(DataFolder::PathOf("screen_shot.png"), png);
        return png;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The texts are taken by value because the coroutine runs on after `Send` has returned, when the
// caller's strings may be gone.
Routine Report(std::string condition, std::string stackTrace) {
    Log::Info("SEND_TO_SLACK] Begin.");
    Reply reply;
    co_await Post(Alert(condition), &reply);
    if (!reply.delivered) co_return Log::Info("SEND_TO_SLACK] Failed to send main message.");
    Log::Info("SEND_TO_SLACK] Send main message.");
    if (reply.ts.empty()) co_return Log::Info("SEND_TO_SLACK] Failed to parse thread ts");

    // The thread's `ts` is copied into the request before `Post` overwrites `reply` with the new
    // answer.
    co_await Post(Details(reply.ts, stackTrace), &reply);
    if (!reply.delivered) co_return Log::Info("SEND_TO_SLACK] Failed to send thread message.");
    Log::Info("SEND_TO_SLACK] Send thread message.");
    if (reply.ts.empty()) co_return Log::Info("SEND_TO_SLACK] Failed to parse thread ts2");

    // The picture is taken at the end of a frame, when that frame has been drawn. The pause after
    // it comes before the check, so a failed picture is logged two seconds late too.
    co_await EndOfFrame();
    std::optional<std::string> png = TakeScreenshot();
    co_await EndOfFrame();
    co_await Seconds(2);
    if (!png) co_return Log::Info("SEND_TO_SLACK] Failed to make a Screenshop");

    co_await Post(Upload(reply.ts, std::move(*png)), &reply);
    if (!reply.delivered) co_return Log::Info("SEND_TO_SLACK] Failed to send screenshop message.");
    Log::Info("SEND_TO_SLACK] Send screenshop message.");
    Log::Info("SEND_TO_SLACK] End");
}

}  // namespace

void Init() {
    // `Send` calls this each time, so a repeated call must leave the device entries as they are.
    if (IsInited()) return;
    Global<State>()._additionalDatas =
        Json::array({Attachment("5040ff", "Device Name", "- " + Device::Name()),
                     Attachment("5040ff", "Device Model", "- " + Device::Model()),
                     Attachment("5040ff", "Operating System", "- " + Device::OperatingSystem())});
}

bool IsInited() {
    return !Global<State>()._additionalDatas.empty();
}

void Send(const std::string& condition, const std::string& stackTrace) {
    // The order of these checks matters. The stack trace is marked as seen before the chat
    // settings are looked at, and before anything is posted, so a report that fails on the network
    // is not tried again in this run.
    if (!BuildSetting::IS_DEV()) return;
    Init();
    // Only the stack trace is hashed. Two errors with different conditions but the same trace
    // count as one, and the second is dropped.
    if (!Global<State>()._reportedHashes.insert(std::hash<std::string>()(stackTrace)).second) return;
    // A condition that contains "anzu" in any letter case leaves the database flag alone, but it
    // is still posted to the chat. Other conditions raise the flag even when no chat is set up.
    if (Text::Lower(condition).find("anzu") == std::string::npos) DevelopmentDatabase::RaiseFlag("error_log");
    if (BuildSetting::CHAT_URL().empty() || BuildSetting::S_TOKEN().empty()) return;
    App::Coroutine(Report(condition, stackTrace));
}

}  // namespace Quillbarn::Core::SlackLogger
