#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/Util/LogPrinter/FuncLogPrinter.h"

namespace Quillbarn::Util {

/// Writes the log lines of one class as "[Quillbarn.Class.Function] text". Its function printers point back at
/// it, so it stays where it was made.
class LogClassPrinter {
public:
    static constexpr std::string_view QuillbarnSign = "Quillbarn";

    LogClassPrinter(std::string className, std::string colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    const std::string& ClassName() const { return className; }

    /// Always starts with "#". Kept for the caller; the lines carry no colour.
    const std::string& ColorHex() const { return colorHex; }

    bool Enable() const { return enable; }
    void SetEnable(bool value) { enable = value; }

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    /// The same printer for the same name, valid as long as this one.
    const FuncLogPrinter& GetFuncPrinter(std::string_view funcName);

private:
    std::string Line(std::string_view funcName, std::string_view log) const;

    std::string className;
    std::string colorHex;
    bool enable = true;
    std::map<std::string, FuncLogPrinter, std::less<>> funcPrinters;
};

}  // namespace Quillbarn::Util
