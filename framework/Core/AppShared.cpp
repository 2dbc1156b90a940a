// What the application object offers to every module, whether or not it exists yet.

#include <algorithm>
#include <utility>

#include "engine/Core/Global.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/Screen.h"
#include "framework/Core/App.h"
#include "framework/Core/StartUp/StartUpState.h"

namespace Quillbarn::Core {

using namespace Engine;

namespace {

constexpr std::string_view LanguageKey = "sa_l";
constexpr std::string_view LanguageChangedKey = "sa_cl";

struct State {
    SystemLanguage _language = SystemLanguage::Unknown;  // stands for "not read yet"
    Event<> _onChangedRemoteConfig;
    RoutineGroup routines;
};

}  // namespace

bool App::IsInitedFirebase() {
    return *Global<StartUp::State>().dependenciesAvailable;
}

// The preferences are read only while the cached value is Unknown. A stored number below zero or
// above Unknown gives way to DEFAULT_LAN before the cast.
SystemLanguage App::Language() {
    SystemLanguage& language = Global<State>()._language;
    if (language == SystemLanguage::Unknown) {
        const int stored = Prefs::GetInt(LanguageKey, static_cast<int>(DEFAULT_LAN));
        const bool isDefined = stored >= 0 && stored <= static_cast<int>(SystemLanguage::Unknown);
        language = isDefined ? static_cast<SystemLanguage>(stored) : DEFAULT_LAN;
    }
    return language;
}

void App::SetLanguage(SystemLanguage language) {
    // The exchange updates the cache and yields the old value in one step. Setting the same
    // language again writes nothing and leaves the changed flag as it was.
    if (std::exchange(Global<State>()._language, language) == language) return;
    Prefs::SetInt(LanguageKey, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

// SetLanguage only raises this flag, so it stays up until SetIsChangedLanguage(false) is called.
bool App::IsChangedLanguage() {
    return Prefs::GetInt(LanguageChangedKey) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
    Prefs::SetInt(LanguageChangedKey, changed ? 1 : 0);
}

Event<>& App::OnChangedRemoteConfig() {
    return Global<State>()._onChangedRemoteConfig;
}

RoutineHandle App::Coroutine(Routine routine) {
    return Global<State>().routines.Start(std::move(routine));
}

void App::CancelCoroutine(RoutineHandle handle) {
    handle.Stop();
}

// The old routine is stopped before the new one starts, so the two never run side by side. Without
// a new routine the slot stays empty.
void App::SwapCoroutine(RoutineHandle& slot, std::optional<Routine> routine) {
    ReleaseCoroutine(slot);
    if (routine) slot = Coroutine(std::move(*routine));
}

void App::ReleaseCoroutine(RoutineHandle& slot) {
    // Emptying the slot as well as stopping keeps the caller from holding the handle of a stopped
    // routine.
    std::exchange(slot, {}).Stop();
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return SetResolutionNative();
        case ResolutionType::_720: return SetResolution(720);
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        // _540 lands here, as would a number outside the enum.
        default: return SetResolution(540);
    }
}

// Asking for 720 on a 2160 x 1080 screen gives an aspect of 0.5, so 720 / 0.5 = 1440 by 720. On a
// 1080 x 2160 screen the aspect is 2 and the result is 720 by 1440.
void App::SetResolution(int shortSide) {
    if (std::min(Screen::Width(), Screen::Height()) < shortSide) return SetResolutionNative();
    // The cast keeps the fraction. Whole-number division would turn 1080 / 2160 into 0, and the
    // landscape branch divides by it.
    const double aspect = static_cast<double>(Screen::Height()) / Screen::Width();
    if (aspect < 1) {
        Screen::SetResolution(TruncateToInt(shortSide / aspect), shortSide);
    } else {
        Screen::SetResolution(shortSide, TruncateToInt(shortSide * aspect));
    }
}

void App::SetResolutionNative() {
    Screen::SetResolution(Screen::Width(), Screen::Height());
}

}  // namespace Quillbarn::Core
