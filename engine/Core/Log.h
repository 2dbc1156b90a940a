#pragma once

#include <string_view>

namespace Engine {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error, Exception };

/// Lines go to standard error at once, from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

inline void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

inline void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

/// Logs the exception being handled; call it from a catch block.
void Exception(std::string_view context);

/// Lines below this level are dropped. Errors and exceptions always pass.
void SetFilter(LogLevel lowest);
bool Passes(LogLevel level);

/// Errors and exceptions logged since the process began.
int ErrorCount();

/// Raised on the main thread for each line that passes, but not for lines that its own listeners write.
Event<LogLevel, std::string_view>& OnLine();
/// Raises OnLine for the lines that other threads have written. The frame calls this.
void Deliver();

}  // namespace Log

/// Runs a step or callback so that an exception is logged and ends that call alone.
template <class Function>
void Guarded(std::string_view context, Function&& function) {
    try {
        function();
    } catch (...) {
        Log::Exception(context);
    }
}

}  // namespace Engine
