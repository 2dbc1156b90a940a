/*
 * Lets web addresses through to a replaceable opener, which is the browser by default, and returns
 * its answer. Other text is refused before the opener sees it.
 */
#include "engine/Platform/Links.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Engine::Links {

namespace {

bool OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning(Text::Format("The browser did not open a link: {0}", SDL_GetError()));
    return false;
}

struct State {
    std::function<bool(const std::string&)> opener = OpenInBrowser;
};

bool IsWebAddress(const std::string& address) {
    const std::string lower = Text::Lower(address);
    // Takes the unit as unsigned, so UTF-8 bytes above 0x7F pass; as negative chars they would
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char unit) { return unit <= ' ' || unit == 0x7F; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool Open(const std::string& address) {
    if (IsWebAddress(address)) return Global<State>().opener(address);
    // The address itself is left out of the log.
    Log::Warning("A link was not opened, because it is no http or https address.");
    return false;
}

void SetOpener(std::function<bool(const std::string& address)> opener) {
    // Replaces the opener for all later calls to `Open`.
    Global<State>().opener = std::move(opener);
}

}  // namespace Engine::Links
