/*
 * Guards the analytics log: a line gets out when either build switch is on, and is otherwise
 * dropped before its class and function prefix is put together.
 */
#include "framework/Core/AnalyticsV2/DebugLogger.h"

#include "engine/Core/Log.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Quillbarn::Core::AnalyticsV2 {

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    namespace BuildSetting = BuildTools::BuildSetting;
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) return;
    Engine::Log::Info(Engine::Text::Format("[Quillbarn.AnalyticsV2.{0}.{1}] {2}", className, funcName, log));
}

}  // namespace Quillbarn::Core::AnalyticsV2
