/*
 * Puts a step name before the text of one function's log lines and hands them to the class
 * printer, which adds the names and decides whether to write. The step methods all pass through
 * Step and then Log, so they share the ordinary level; Warning and Error go to the parent
 * directly.
 */
#include "framework/Util/LogPrinter/FuncLogPrinter.h"

#include <utility>

#include "framework/Util/LogPrinter/LogClassPrinter.h"

namespace Quillbarn::Util {

FuncLogPrinter::FuncLogPrinter(const LogClassPrinter* parent, std::string funcName)
    : parent(parent), funcName(std::move(funcName)) {}

void FuncLogPrinter::Begin(std::string_view log) const {
    Step("BEGIN", log);
}

void FuncLogPrinter::End(std::string_view log) const {
    Step("END", log);
}

void FuncLogPrinter::Stop(std::string_view log) const {
    Step("STOP", log);
}

void FuncLogPrinter::Proc(std::string_view log) const {
    Step("PROC", log);
}

void FuncLogPrinter::Call(std::string_view callFuncName, std::string_view log) const {
    // Call("Load", "a") ends up as "CALL | Load | a".
    Step(std::string("CALL | ").append(callFuncName), log);
}

void FuncLogPrinter::Callback(std::string_view callFuncName, std::string_view log) const {
    Step(std::string("CALLBACK | ").append(callFuncName), log);
}

void FuncLogPrinter::Log(std::string_view log) const {
    if (parent) parent->Log(funcName, log);
}

void FuncLogPrinter::Warning(std::string_view log) const {
    if (parent) parent->Warning(funcName, log);
}

void FuncLogPrinter::Error(std::string_view log) const {
    if (parent) parent->Error(funcName, log);
}

void FuncLogPrinter::Step(std::string step, std::string_view log) const {
    // An empty text adds no separator, so Begin() writes just "BEGIN".
    if (!log.empty()) step.append(" | ").append(log);
    Log(step);
}

}  // namespace Quillbarn::Util
