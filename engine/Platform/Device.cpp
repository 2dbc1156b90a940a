/*
 * Answers questions about the machine: the platform and language come from one shared state that
 * setters may overwrite, while the rest is asked of the system anew on each call. The language
 * starts out from the environment when that state is built.
 */
#include "engine/Platform/Device.h"

#include <cstdlib>
#include <functional>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/Core/Files.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"

namespace Engine::Device {

namespace {

SystemLanguage UserLanguage() {
    // The first variable that is set and not empty decides, even if its locale maps to no known
    // language: LC_ALL="" with LANG="de_DE" reads LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return SystemLanguage::Unknown;
}

struct State {
    PlatformName platform = PlatformName::Android;
    SystemLanguage language = UserLanguage();
};

utsname System() {
    // Zeroed first, so that a failing `uname` leaves empty strings.
    utsname system{};
    uname(&system);
    return system;
}

std::string SystemFile(const std::string& path) {
    // A file that cannot be read counts as empty, which sends `Model` to its fallback.
    return std::string(Text::Trim(Files::Read(path).value_or("")));
}

}  // namespace

PlatformName Platform() {
    return Global<State>().platform;
}

void SetPlatform(PlatformName platform) {
    Global<State>().platform = platform;
}

bool IsAndroid() {
    return Platform() == PlatformName::Android;
}

bool IsEditor() {
    return Platform() == PlatformName::Editor;
}

SystemLanguage Language() {
    return Global<State>().language;
}

void SetLanguage(SystemLanguage language) {
    Global<State>().language = language;
}

std::string Name() {
    return System().nodename;
}

std::string Model() {
    const std::string product = SystemFile("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? System().machine : product;
}

std::string OperatingSystem() {
    const utsname system = System();
    return Text::Format("{0} {1}", system.sysname, system.release);
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

}  // namespace Engine::Device
