#pragma once

#include <string_view>

#include "engine/Core/Text.h"

namespace Quillbarn::Core::AnalyticsV2::DebugLogger {

/// Writes an analytics line in development builds, and in release builds that keep their debug logs.
void Log(std::string_view className, std::string_view funcName, std::string_view log);

template <class First, class... Rest>
void Log(std::string_view className, std::string_view funcName, std::string_view format, const First& first,
         const Rest&... rest) {
    Log(className, funcName, Engine::Text::Format(format, first, rest...));
}

}  // namespace Quillbarn::Core::AnalyticsV2::DebugLogger
