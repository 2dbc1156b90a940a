/*
 * Owns the SDL window and the OpenGL ES context, and passes events and settings between SDL and
 * the engine. `Open` makes a visible window and `RequireContext` a hidden one when there is no
 * context yet; both build it in `CreateWithContext` and keep it in `state`. While a window is
 * open, `PollEvents` applies the wishes recorded in `Screen`, reports the drawable size and
 * forwards the input. `Close` undoes either kind and is also the way out of a failure.
 */
#include "engine/Platform/Window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/Platform/Input.h"
#include "engine/Platform/WindowEvents.h"

namespace Engine::Window {

namespace {

constexpr PixelSize Portrait{720, 1280};
constexpr int DefaultRefreshRate = 60;

// `onDisplay` is kept apart from `window` because the off-screen context has a window too. The two
// optionals hold what SDL was last told and are empty until the first poll.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool onDisplay = false;
    bool inForeground = true;
    std::optional<bool> verticalSync;
    std::optional<bool> neverSleeps;
};

State state;

[[noreturn]] void Fail(const std::string& problem) {
    // Read before `Close`, whose own SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw DisplayError(reason.empty() ? problem + "." : problem + " (" + reason + ").");
}

/// A driver that is unloaded leaves its one-time allocations behind, which a leak check would report.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.ends_with("_dri.so") || name.find("mesa") != std::string_view::npos) {
                // `RTLD_NOLOAD` touches only a library that is already in memory, and
                // `RTLD_NODELETE` then keeps it there when SDL lets go of it.
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Zero goes on to the next library; any other number would end the walk.
            return 0;
        },
        nullptr);
}

void CreateWithContext(const std::string& title, PixelSize size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, flags | SDL_WINDOW_OPENGL);
    if (state.window) state.context = SDL_GL_CreateContext(state.window);
    KeepDriverLoaded();  // also when the context failed: the driver was loaded to try it
    if (!state.context) Fail("OpenGL ES 3.0 is not available");
}

/// With no display SDL silently settles for a driver that shows nothing.
bool StartVideoOnDisplay() {
    // Without this folder Wayland cannot work, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Starting up may leave the error of a driver that was tried in vain, and `Fail` would quote
    // it as the reason.
    SDL_ClearError();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

PixelSize SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Portrait;
    // A tenth of the height is left for the title bar; whole steps keep the shape at exactly 9 by 16.
    const int steps = std::max(std::min({Portrait.height / 16, desktop.h * 9 / 10 / 16, desktop.w / 9}), 1);
    // On a desktop of 1920 by 1080 the height allows 972 / 16 = 60 steps, the width 213 and the
    // portrait size 80, so the window is 540 by 960.
    return {steps * 9, steps * 16};
}

void FollowFocus(const SDL_Event& event) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || event.type == SDL_APP_DIDENTERFOREGROUND) state.inForeground = true;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || event.type == SDL_APP_WILLENTERBACKGROUND) {
        state.inForeground = false;
        // A key or finger may be lifted while another window has the focus, and no event would
        // tell of it. Without this it would stay held.
        Input::Feed::ReleaseAll();
    }
}

void FollowScreenWishes() {
    // An empty optional differs from both true and false, so the first poll after `Open` applies
    // the wish whatever it is. Later polls call SDL only on a change.
    if (state.verticalSync != Screen::VerticalSync()) {
        state.verticalSync = Screen::VerticalSync();
        SDL_GL_SetSwapInterval(*state.verticalSync ? 1 : 0);
    }
    if (state.neverSleeps != Screen::NeverSleeps()) {
        state.neverSleeps = Screen::NeverSleeps();
        *state.neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    // SDL's own state is compared, not a remembered one, so text input that SDL began by itself is
    // stopped as well.
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace

void Open(const std::string& title) {
    // Starts from a fresh `state`, so that the new window gets every wish applied even if none has
    // changed.
    Close();
    // By default SDL also reports a touch as a mouse event. With the mouse forwarded as a finger,
    // one touch would then count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The engine links against OpenGL ES itself, which only an EGL context is sure to serve.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!StartVideoOnDisplay()) Fail("There is no display to open a window on");

    CreateWithContext(title, SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state.window, Portrait.width / 4, Portrait.height / 4);
    // Has to precede `DrawableSize`, which otherwise answers with the screen's old size.
    state.onDisplay = true;
    Screen::SetDisplaySize(DrawableSize());
}

bool IsOpen() {
    return state.onDisplay;
}

void RequireContext() {
    if (state.context) return;
    // Only the override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn an interrupt into a quit event, which nobody would see, since `PollEvents`
    // returns at once without a window on a display.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Nothing can be drawn off screen");
    CreateWithContext("", {16, 16}, SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return state.context != nullptr;
}

PixelSize DrawableSize() {
    if (!IsOpen()) return Screen::Size();
    PixelSize size;
    SDL_GL_GetDrawableSize(state.window, &size.width, &size.height);
    return size;
}

int RefreshRate() {
    SDL_DisplayMode mode;
    const bool known = IsOpen() && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode) == 0;
    // SDL gives a rate of 0 when the display does not tell it.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : DefaultRefreshRate;
}

void PollEvents() {
    if (!IsOpen()) return;
    FollowScreenWishes();
    // Events are gathered first so that a resize is known when the size is read. The size in turn
    // must reach `Screen` before events are forwarded, because their positions are scaled by it.
    SDL_PumpEvents();
    Screen::SetDisplaySize(DrawableSize());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FollowFocus(event);
        ForwardWindowEvent(*state.window, event);
    }
}

bool IsInForeground() {
    return state.inForeground;
}

bool WaitForEvent() {
    // With no place to put the event SDL leaves it in the queue, where `PollEvents` finds it.
    return IsOpen() && SDL_WaitEventTimeout(nullptr, 250) != 0;
}

void Present() {
    if (IsOpen()) SDL_GL_SwapWindow(state.window);
}

void Close() {
    // The order matters: the context goes before its window, and the video subsystem last. Each
    // step is skipped if there is nothing to end, so a second call is harmless.
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state = {};
}

}  // namespace Engine::Window
