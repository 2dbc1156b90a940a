#pragma once

#include <string_view>

/// The realtime database in which development builds mark what has happened to a version.
namespace Quillbarn::Core::DevelopmentDatabase {

/// Writes 1 at <log>/<app>/<platform>/<version> and does not wait. Without an address it does nothing.
void RaiseFlag(std::string_view log);

}  // namespace Quillbarn::Core::DevelopmentDatabase
