#pragma once

#include <functional>
#include <string>

/// Opens web addresses in the player's browser.
namespace Engine::Links {

/// Opens an http or https address, never through a shell. Anything else is refused with a warning.
bool Open(const std::string& address);

/// Hands the addresses that `Open` accepts to `opener` in place of the browser, until the runtime ends.
void SetOpener(std::function<bool(const std::string& address)> opener);

}  // namespace Engine::Links
