/*
 * Prints each line that passes the filter to standard error on the calling thread, then offers it
 * to listeners on the main thread. A line from the main thread is raised at once; one from another
 * thread waits in a locked queue until Deliver. The filter and the error count are atomic, so they
 * need no lock.
 */
#include "engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Text.h"

namespace Engine::Log {
namespace {

struct Line {
    LogLevel level;
    std::string text;
};

// Taken during static initialization, which must therefore run on the thread that later calls
// Deliver.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogLevel> filter = LogLevel::Info;
std::atomic<int> errorCount = 0;
std::mutex queueLock;
std::vector<Line> queued;
bool notifying = false;

void Print(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must follow the enum.
    constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.empty() ? "" : text.data());
}

void Notify(LogLevel level, std::string_view text) {
    // Without this, a listener that logs would raise the event again without end; its line is
    // still printed.
    if (notifying) return;
    notifying = true;
    OnLine().Raise(level, text);
    notifying = false;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    if (!Passes(level)) return;
    if (level >= LogLevel::Error) ++errorCount;
    Print(level, text);
    if (std::this_thread::get_id() == mainThread) return Notify(level, text);
    const std::lock_guard lock(queueLock);
    queued.push_back({level, std::string(text)});
}

void Exception(std::string_view context) {
    try {
        // Terminates the process if no exception is being handled.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, Text::Format("{0} (in {1})", exception.what(), context));
    } catch (...) {
        Write(LogLevel::Exception, Text::Format("unknown exception (in {0})", context));
    }
}

void SetFilter(LogLevel lowest) {
    // A filter of Exception is lowered to Error, so errors still pass.
    filter = std::min(lowest, LogLevel::Error);
}

bool Passes(LogLevel level) {
    return level >= filter;
}

int ErrorCount() {
    return errorCount;
}

Event<LogLevel, std::string_view>& OnLine() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

void Deliver() {
    std::vector<Line> lines;
    {
        // Swapping lets the listeners run without the lock, so other threads can go on writing.
        const std::lock_guard lock(queueLock);
        lines.swap(queued);
    }
    for (const Line& line : lines) Notify(line.level, line.text);
}

}  // namespace Engine::Log
