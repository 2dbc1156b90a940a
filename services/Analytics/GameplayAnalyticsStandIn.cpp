/*
 * Journals the game's analytics calls and keeps real timers, so that StopTimer returns a measured
 * time. Timers live in a map by name from StartTimer until StopTimer takes them out; pausing and
 * resuming change them in place. Once subscribed, it also journals the impressions that the
 * mediation raises, without a call from the game.
 */
#include <map>

#include "engine/Core/Math.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "services/Ads/AdMediation.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/StandIn.h"

namespace Services {
namespace {

using Engine::EnumName;

// Adds up running time over several stretches. `seconds` holds the finished stretches, and `since`
// is the start of the current one, empty while paused.
class Stopwatch {
public:
    // Resuming a running watch keeps its earlier start, so no time is lost.
    void Resume() { since = since.value_or(Engine::Time::RealNow()); }

    void Pause() {
        // The total must be taken before `since` is cleared, or the current stretch would be
        // dropped. Pausing twice changes nothing.
        seconds = Seconds();
        since.reset();
    }

    // With 2 seconds gathered and a stretch begun at 10, the result at 13 is 2 + 13 - 10 = 5.
    double Seconds() const { return since ? seconds + Engine::Time::RealNow() - *since : seconds; }

private:
    double seconds = 0;
    std::optional<double> since;
};

class GameplayAnalyticsStandIn : public GameplayAnalytics, public StandIn {
public:
    GameplayAnalyticsStandIn() : StandIn("GameplayAnalytics") {}

    void SetReportsBuildNumber(bool on) override { Note("SetReportsBuildNumber", {{"on", on}}); }
    void Initialize() override { Note("Initialize"); }
    void SetFirstCustomDimension(std::string_view value) override {
        Note("SetFirstCustomDimension", {{"value", value}});
    }

    void SubscribeToImpressions(AdMediation& mediation) override {
        Note("SubscribeToImpressions");
        // Dropping an earlier subscription first keeps a repeated call from journalling each
        // impression twice.
        mediation.OnImpression.Unsubscribe(this);
        mediation.OnImpression.Subscribe(this, [this](AdFormat format, const AdInfo& ad) {
            Note("Impression", {{"format", EnumName(format)}, {"network", ad.networkName}, {"revenue", ad.revenue}});
        });
    }

    void SendDesignEvent(std::string_view name, std::optional<float> value) override {
        Args args{{"name", name}};
        if (value) args.Add({"value", *value});
        Note("SendDesignEvent", args);
    }

    void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                              std::optional<int> score) override {
        // The parts become one text: "World1" and "Level3" are written as "World1:Level3".
        Args args{{"status", EnumName(status)}, {"parts", Engine::Text::Join(parts, ":")}};
        if (score) args.Add({"score", *score});
        Note("SendProgressionEvent", args);
    }

    void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId) override {
        Note("SendResourceEvent", {{"flow", EnumName(flow)},
                                   {"currency", currency},
                                   {"amount", amount},
                                   {"itemType", itemType},
                                   {"itemId", itemId}});
    }

    void SendBusinessEvent(std::string_view currency, int cents, std::string_view itemType, std::string_view itemId,
                           std::string_view cartType) override {
        Note("SendBusinessEvent", {{"currency", currency},
                                   {"cents", cents},
                                   {"itemType", itemType},
                                   {"itemId", itemId},
                                   {"cartType", cartType}});
    }

    void SendAdEvent(const AdEvent& event) override {
        Args args{{"action", EnumName(event.action)},
                  {"type", EnumName(event.type)},
                  {"sdk", event.sdkName},
                  {"placement", event.placement}};
        if (event.error) args.Add({"error", EnumName(*event.error)});
        if (event.milliseconds) args.Add({"milliseconds", *event.milliseconds});
        Note("SendAdEvent", args);
    }

    void StartTimer(std::string_view name) override {
        // Starting a name that is already in use replaces its watch, so the time begins again from
        // 0.
        Note("StartTimer", {{"name", name}});
        (timers[std::string(name)] = {}).Resume();
    }

    void PauseTimer(std::string_view name) override {
        Note("PauseTimer", {{"name", name}});
        // An unknown name is journalled but otherwise ignored; `find` does not create an entry.
        if (const auto timer = timers.find(name); timer != timers.end()) timer->second.Pause();
    }

    void ResumeTimer(std::string_view name) override {
        Note("ResumeTimer", {{"name", name}});
        if (const auto timer = timers.find(name); timer != timers.end()) timer->second.Resume();
    }

    std::int64_t StopTimer(std::string_view name) override {
        Note("StopTimer", {{"name", name}});
        // Taking the entry out ends the timer, so a second stop finds nothing and returns 0.
        // `extract` accepts a std::string_view only from C++23 on, hence the std::string.
        const auto timer = timers.extract(std::string(name));
        // Part milliseconds are cut off: 1.2345 seconds give 1234.
        return timer ? Engine::TruncateToLong(timer.mapped().Seconds() * 1000) : 0;
    }

private:
    // The transparent comparison lets `find` take a std::string_view without building a
    // std::string.
    std::map<std::string, Stopwatch, std::less<>> timers;
};

}  // namespace

std::unique_ptr<GameplayAnalytics> GameplayAnalytics::MakeStandIn() {
    return std::make_unique<GameplayAnalyticsStandIn>();
}

}  // namespace Services
