/*
 * Hands out traces that write their starts, stops and attributes to the journal and measure no
 * time themselves. A trace records directly under the shared service name and holds no link to its
 * maker, so it can outlive it. Nothing here waits for an answer, so the scripts of the base class
 * have no effect on these calls.
 */
#include "services/Traces/TracesStandIn.h"

#include <stdexcept>

namespace Services {
namespace {

// The base class keeps only a view of this name, so it has to refer to a literal.
constexpr std::string_view ServiceName = "Traces";

class JournalledTrace : public Trace {
public:
    explicit JournalledTrace(std::string_view name) : name(name) {}

    void Start() override { Journal::Record(ServiceName, "Start", {{"trace", name}}); }
    void Stop() override { Journal::Record(ServiceName, "Stop", {{"trace", name}}); }

    void PutAttribute(std::string_view key, std::string_view value) override {
        Journal::Record(ServiceName, "PutAttribute", {{"trace", name}, {"key", key}, {"value", value}});
    }

private:
    std::string name;
};

}  // namespace

std::unique_ptr<Traces> Traces::MakeStandIn() {
    return std::make_unique<TracesStandIn>();
}

TracesStandIn::TracesStandIn() : StandIn(ServiceName) {}

std::unique_ptr<Trace> TracesStandIn::NewTrace(std::string_view name) {
    // The check comes before the note, so a refused trace leaves no line in the journal.
    if (!available) throw std::runtime_error("the trace service is switched off");
    Note("NewTrace", {{"trace", name}});
    return std::make_unique<JournalledTrace>(name);
}

}  // namespace Services
