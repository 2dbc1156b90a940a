/*
 * Finds one device to shake and plays pulses on it. `Init` prefers a controller that can rumble
 * and otherwise tries the first haptic device; `Vibrate` uses what was found, so it does nothing
 * before a successful `Init`. Both share one `Motor`.
 */
#include "engine/Platform/Vibration.h"

#include <algorithm>

#include <SDL.h>

#include "engine/Core/Global.h"
#include "engine/Platform/Window.h"

namespace Engine::Vibration {

namespace {

/// A controller's motors need this long to spin up; a shorter pulse would not be felt.
constexpr int ShortestRumble = 30;
constexpr int HardestPulse = 50;

class Motor {
public:
    Motor() = default;
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    // Devices are closed before the subsystems that they belong to.
    ~Motor() {
        if (haptic) SDL_HapticClose(haptic);
        if (controller) SDL_JoystickClose(controller);
        if (started) SDL_QuitSubSystem(Subsystems);
    }

    void Find() {
        // `started` is set only once the subsystems run, so a call that came before the window
        // opened can be repeated. After that the search is not made again, even if it found
        // nothing.
        if (started || !Window::IsOpen() || SDL_InitSubSystem(Subsystems) != 0) return;
        started = true;
        FindController();
        if (!controller) FindHaptic();
    }

    void Shake(int milliseconds) {
        if (milliseconds <= 0) return;
        if (haptic) SDL_HapticRumblePlay(haptic, 1.f, static_cast<Uint32>(milliseconds));
        if (controller) {
            // Strength grows from about a quarter to full: 10 ms gives 16383 + 9830 = 26213, and
            // 50 ms or more gives 65535.
            const auto strength =
                static_cast<Uint16>(0x3FFF + 0xC000 * std::min(milliseconds, HardestPulse) / HardestPulse);
            SDL_JoystickRumble(controller, strength, strength,
                               static_cast<Uint32>(std::max(milliseconds, ShortestRumble)));
        }
    }

private:
    static constexpr Uint32 Subsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

    void FindController() {
        for (int index = 0; index < SDL_NumJoysticks() && !controller; ++index) {
            SDL_Joystick* candidate = SDL_JoystickOpen(index);
            if (!candidate) continue;
            if (SDL_JoystickHasRumble(candidate)) {
                controller = candidate;
            } else {
                SDL_JoystickClose(candidate);
            }
        }
    }

    void FindHaptic() {
        if (SDL_NumHaptics() <= 0) return;
        haptic = SDL_HapticOpen(0);
        // A device that cannot play a simple rumble is given up, so a `haptic` that is set is
        // ready for `Shake`.
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }

    bool started = false;
    SDL_Joystick* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
};

}  // namespace

void Init() {
    Global<Motor>().Find();
}

void Vibrate(int milliseconds) {
    Global<Motor>().Shake(milliseconds);
}

}  // namespace Engine::Vibration
