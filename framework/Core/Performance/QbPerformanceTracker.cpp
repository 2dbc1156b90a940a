/*
 * Keeps started traces in a table by name, from StartTrace until StopTrace takes them out again;
 * PutAttribute works on one in between. Each of the three holds tableLock throughout. A tracker
 * whose trace could not be made stays in the table with an empty myTrace, and using it logs a
 * warning instead.
 */
#include "framework/Core/Performance/QbPerformanceTracker.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Device.h"
#include "services/Service.h"
#include "services/Traces/Traces.h"

namespace {

using Engine::Text::Format;
using Table = std::map<std::string, QbPerformanceTracker, std::less<>>;

std::mutex tableLock;

struct Running {
    Table traceInstances;
};

/// Only under the lock.
Table& TraceInstances() {
    return Engine::Global<Running>().traceInstances;
}

void WarnUnknown(std::string_view traceName) {
    Engine::Log::Warning(Format("Trace '{0}' does not exist.", traceName));
}

void WarnNoService(const std::string& failure) {
    Engine::Log::Warning(failure + ". Firebase Performance Monitoring may not be initialized.");
}

}  // namespace

// Off Android, or when the service throws, myTrace stays empty, and that is how the static methods
// recognise a missing service.
QbPerformanceTracker::QbPerformanceTracker(std::string_view traceName) {
    if (!Engine::Device::IsAndroid()) {
        Engine::Log::Warning("Firebase Performance Monitoring is only supported on Android.");
        return;
    }
    try {
        myTrace = Services::Get<Services::Traces>().NewTrace(traceName);
    } catch (const std::exception& error) {
        Engine::Log::Warning(Format("Firebase Performance Monitoring is not available: {0}", error.what()));
    }
}

// Defined here, where Services::Trace is a complete type; unique_ptr cannot delete one that the
// header just declares.
QbPerformanceTracker::~QbPerformanceTracker() = default;

void QbPerformanceTracker::StartTrace(std::string_view traceName) {
    const std::scoped_lock lock(tableLock);
    // A tracker is built just for a new name. A name already there has its existing trace started
    // again, and an entry without a trace is not retried until StopTrace removes it.
    const auto& trace = TraceInstances().try_emplace(std::string(traceName), traceName).first->second.myTrace;
    if (!trace) return WarnNoService(Format("Trace '{0}' could not be started", traceName));
    trace->Start();
}

void QbPerformanceTracker::StopTrace(std::string_view traceName) {
    const std::scoped_lock lock(tableLock);
    // Taking the entry out first forgets the name even when its trace is empty.
    const auto entry = TraceInstances().extract(std::string(traceName));
    if (!entry) return WarnUnknown(traceName);
    if (!entry.mapped().myTrace) return WarnNoService(Format("Trace '{0}' could not be stopped", traceName));
    entry.mapped().myTrace->Stop();
}

void QbPerformanceTracker::PutAttribute(std::string_view traceName, std::string_view key, std::string_view value) {
    const std::scoped_lock lock(tableLock);
    const auto entry = TraceInstances().find(traceName);
    if (entry == TraceInstances().end()) return WarnUnknown(traceName);
    if (!entry->second.myTrace) {
        return WarnNoService(Format("Attribute could not be added to trace '{0} - {1} : {2}'", traceName, key, value));
    }
    entry->second.myTrace->PutAttribute(key, value);
}
