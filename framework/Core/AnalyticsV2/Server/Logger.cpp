/*
 * Turns records and event dictionaries into JSON, wraps them in an envelope of `t_id` and `data`,
 * and posts them from a background thread. The caller's thread serialises and queues; the one
 * worker of the shared `Sender` finishes with the oldest envelope before it takes the next, so a
 * failing one delays those behind it. The mutex covers the queue alone, as the request is the
 * worker's.
 */
#include "framework/Core/AnalyticsV2/Server/Logger.h"

#include <cmath>
#include <deque>
#include <thread>

#include "engine/Core/Global.h"
#include "engine/Core/JsonText.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Http.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/SleepUnlessStopped.h"

namespace Quillbarn::Analytics::Server::Logger {
namespace {

namespace BuildSetting = BuildTools::BuildSetting;
namespace Http = Engine::Http;
namespace Text = Engine::Text;

constexpr int Tries = 3;
constexpr std::chrono::seconds RetryPause(1);
constexpr std::size_t MaxReplyBytes = 64 << 10;

struct LogRespose {
    int code = 0;
    std::string msg;
    ENGINE_RECORD(code, msg)
};

// Needs a good HTTP status and also a code of 200 or 999 in the body. A body that cannot be read
// counts as a refusal, so the record is sent again.
bool IsAccepted(const Http::Response& response) {
    if (!response.Ok()) return false;
    LogRespose reply;
    try {
        Engine::FromJson(response.body, reply, Engine::ReadContext("reply", Engine::ReadContext::Stored));
    } catch (const Engine::DataError&) {
        return false;
    }
    return reply.code == 200 || reply.code == 999;
}

class Sender {
public:
    Sender()
        : request(Http::Request::Post(BuildSetting::STUDIO_URL() + "/write_to_bigquery",
                                      "application/json; charset=utf-8", "")) {
        request.maxReplyBytes = MaxReplyBytes;
        request.caFile = BuildSetting::CA_FILE();
        // Started after the request is filled in, because the worker uses it without a lock.
        _sendThread = std::jthread([this](const std::stop_token& stop) { SendProc(stop); });
    }

    void Enqueue(std::string json) {
        const std::scoped_lock lock(mutex);
        _logPool.push_back(std::move(json));
        filled.notify_one();
    }

private:
    void SendProc(const std::stop_token& stop) {
        while (TakeOldest(stop)) {
            // The pause follows the last refusal too, so a record refused three times holds the
            // worker for three sends and about three seconds.
            for (int tried = 0; tried < Tries && !IsAccepted(Http::Send(request, stop)); ++tried) {
                if (!SleepUnlessStopped(stop, RetryPause)) return;
            }
        }
    }

    /// Waits for a record and makes it the request's body. False when the thread must stop.
    bool TakeOldest(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait returns the predicate's value, so after a stop request it is still true while
        // records remain; the worker then ends at the first refused send, whose pause returns
        // false.
        if (!filled.wait(lock, stop, [this] { return !_logPool.empty(); })) return false;
        request.body = std::move(_logPool.front());
        _logPool.pop_front();
        return true;
    }

    Http::Request request;  // the thread's own
    std::mutex mutex;
    std::condition_variable_any filled;
    std::deque<std::string> _logPool;
    std::jthread _sendThread;  // last, so that it is joined before the rest is destroyed
};

/// A value as JSON; empty for one that is left out.
struct ValueWriter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return Engine::QuoteJson(text); }
    std::string operator()(std::int64_t number) const { return Engine::QuoteJson(Text::Of(number)); }
    std::string operator()(auto value) const { return std::isfinite(value) ? Text::Lower(Text::Of(value)) : ""; }
};

// An empty result means a value to leave out; an empty text still has its quotes. A 64-bit 3 under
// `level` gives `"level":"3"`, and a missing value after it adds nothing, not even a comma.
void AppendValue(std::string& members, const std::string& key, const Core::AnalyticsV2::EventValue& value) {
    const std::string json = std::visit(ValueWriter(), value);
    if (json.empty()) return;
    if (!members.empty()) members += ',';
    members.append(Engine::QuoteJson(key)).append(":").append(json);
}

std::string RecordToJson(const auto& record) {
    Engine::Json json;
    Engine::FieldWriter(json).Write(record);
    // JSON has no form for NaN or infinity. `erase` returns the following member, so the loop
    // advances by itself only past a member that it keeps.
    for (auto member = json.begin(); member != json.end();) {
        const bool finite = !member->is_null() && (!member->is_number() || std::isfinite(member->get<double>()));
        member = finite ? std::next(member) : json.erase(member);
    }
    return Engine::WriteJson(json);
}

// Pastes both parts in unescaped, so `data` must already be JSON, as in
// `{"t_id":"_ga","data":{"level":"3"}}`.
void LogEnvelope(const std::string& kind, const std::string& data) {
    Log(R"({"t_id":")" + kind + R"(","data":)" + data + '}');
}

}  // namespace

void Log(const Model::IaaData& data) {
    LogEnvelope("_iaa", RecordToJson(data));
}

void Log(const Model::IapData& data) {
    LogEnvelope("_iap", RecordToJson(data));
}

void Log(const Core::AnalyticsV2::EventParameters& data) {
    LogEnvelope("_ga", DictionaryToJson(data));
}

void Log(std::string json) {
    if (BuildSetting::IS_DEV()) Engine::Log::Info("[Quillbarn.Analytics.Server.Logger] - " + json);
    if (BuildSetting::STUDIO_URL().empty()) return;
    // Keeps two threads from creating the sender at once with their first records.
    static std::mutex startLock;
    const std::scoped_lock lock(startLock);
    Engine::Global<Sender>().Enqueue(std::move(json));
}

std::string DictionaryToJson(const Core::AnalyticsV2::EventParameters& data) {
    std::string members;
    for (const auto& [key, value] : data) AppendValue(members, key, value);
    return '{' + members + '}';
}

}  // namespace Quillbarn::Analytics::Server::Logger
