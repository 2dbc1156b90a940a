/*
 * Builds the prefixed line for a class and sends it to the engine's log at the chosen level.
 * Function printers come from a map, are made on first use and call back into the methods here, so
 * switching the class off silences them too.
 */
#include "framework/Util/LogPrinter/LogClassPrinter.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util {

LogClassPrinter::LogClassPrinter(std::string className, std::string colorHex)
    : className(std::move(className)), colorHex(colorHex.starts_with('#') ? std::move(colorHex) : "#" + colorHex) {}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    // Tested before Line, so a disabled printer spends nothing on formatting.
    if (enable) Engine::Log::Info(Line(funcName, log));
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    if (enable) Engine::Log::Warning(Line(funcName, log));
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    if (enable) Engine::Log::Error(Line(funcName, log));
}

const FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName) {
    auto printer = funcPrinters.find(funcName);
    if (printer == funcPrinters.end()) {
        // Map entries do not move when others are added, so references handed out earlier stay
        // valid.
        printer = funcPrinters.try_emplace(std::string(funcName), this, std::string(funcName)).first;
    }
    return printer->second;
}

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view log) const {
    return Engine::Text::Format("[{0}.{1}.{2}] {3}", QuillbarnSign, className, funcName, log);
}

}  // namespace Quillbarn::Util
