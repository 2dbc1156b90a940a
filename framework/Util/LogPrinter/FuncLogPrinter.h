#pragma once

#include <string>
#include <string_view>

namespace Quillbarn::Util {

class LogClassPrinter;

/// Writes the lines of one function, each led by the step that it reports: "BEGIN | text", "CALL | name | text".
class FuncLogPrinter {
public:
    /// The parent must outlive the printer. Without one, nothing is written.
    FuncLogPrinter(const LogClassPrinter* parent, std::string funcName);

    const std::string& FuncName() const { return funcName; }

    void Begin(std::string_view log = {}) const;
    void End(std::string_view log = {}) const;
    void Stop(std::string_view log = {}) const;
    void Proc(std::string_view log = {}) const;
    void Call(std::string_view callFuncName, std::string_view log = {}) const;
    void Callback(std::string_view callFuncName, std::string_view log = {}) const;

    /// Lines without a step.
    void Log(std::string_view log) const;
    void Warning(std::string_view log) const;
    void Error(std::string_view log) const;

private:
    void Step(std::string step, std::string_view log) const;

    const LogClassPrinter* parent;
    std::string funcName;
};

}  // namespace Quillbarn::Util
