#pragma once

#include <string>

/// Reports a development build's errors to its developers' chat channel: an alert, a reply with the device and the
/// call stack, and a picture of the screen. Its own failures are ordinary log lines, so it never reports itself.
namespace Quillbarn::Core::SlackLogger {

void Init();
bool IsInited();

/// Reports each distinct stack trace once a run. It does nothing in a release build, and posts nothing while the
/// chat service's address or token is not set.
void Send(const std::string& condition, const std::string& stackTrace);

}  // namespace Quillbarn::Core::SlackLogger
