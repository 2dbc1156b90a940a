/*
 * Sorts SDL events by type and hands them to `Input::Feed`, or to `Application` for a request to
 * quit. The left mouse button is passed on as one more finger, so a click and a touch take the
 * same path. Both have their positions turned into fractions of the window and then, in
 * `ScreenPosition`, into picture pixels from the bottom left.
 */
#include "engine/Platform/WindowEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/Platform/Application.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"

namespace Engine {

namespace {

// Touches get ids of 0 and above in `ForwardTouch`, so the mouse cannot be mistaken for one.
constexpr int MouseFinger = -1;

/// From fractions of the window, measured from its top left.
Vec2 ScreenPosition(float across, float down) {
    // On a picture of 720 by 1280, a touch a quarter across and a quarter down lands at (180,
    // 960).
    return Vec2(across, 1.f - down) * Vec2(Screen::Width(), Screen::Height());
}

Vec2 MousePosition(SDL_Window& window, int x, int y) {
    int width = 0;
    int height = 0;
    // SDL gives the mouse in window units, which on a high-density display are not drawable
    // pixels, so the window's size is the right divisor.
    SDL_GetWindowSize(&window, &width, &height);
    const Vec2 fraction = Vec2(x, y) / glm::max(Vec2(width, height), Vec2(1.f));
    return ScreenPosition(fraction.x, fraction.y);
}

void ForwardTouch(const SDL_TouchFingerEvent& touch) {
    // A laptop's touchpad reports fingers too, but they move the mouse and are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's ids have 64 bits. The mask keeps the lowest 31, which gives a finger the same
    // non-negative id from down to up.
    const auto id = static_cast<int>(touch.fingerId & INT32_MAX);
    const Vec2 position = ScreenPosition(touch.x, touch.y);
    if (touch.type == SDL_FINGERDOWN) Input::Feed::FingerDown(id, position);
    if (touch.type == SDL_FINGERMOTION) Input::Feed::FingerMove(id, position);
    if (touch.type == SDL_FINGERUP) Input::Feed::FingerUp(id, position);
}

void ForwardMouseButton(SDL_Window& window, const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(window, button.x, button.y);
    button.state == SDL_PRESSED ? Input::Feed::FingerDown(MouseFinger, position)
                                : Input::Feed::FingerUp(MouseFinger, position);
}

/// Letters go by their place on the keyboard, so that WASD lies under one hand in every layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    // The back button of a phone acts as Escape.
    if (place == SDL_SCANCODE_AC_BACK) return Key::Escape;
    // SDL has a separate name for the keypad's Enter, so it is matched to Return here.
    if (place == SDL_SCANCODE_KP_ENTER) return Key::Return;
    return KeyNamed(SDL_GetScancodeName(place));
}

void ForwardKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    // Keys without a counterpart are dropped. SDL repeats the press while a key is held, and the
    // repeats are passed on too.
    if (key) event.state == SDL_PRESSED ? Input::Feed::KeyDown(*key) : Input::Feed::KeyUp(*key);
}

}  // namespace

void ForwardWindowEvent(SDL_Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ForwardTouch(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ForwardMouseButton(window, event.button); break;
        case SDL_MOUSEMOTION:
            // Moving the mouse without the left button held is not a finger on the screen.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                Input::Feed::FingerMove(MouseFinger, MousePosition(window, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // `preciseY` keeps the fractions of a step that smooth wheels and touchpads report.
            Input::Feed::Wheel(event.wheel.preciseY, MousePosition(window, event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ForwardKey(event.key); break;
        case SDL_TEXTINPUT: Input::Feed::Text(event.text.text); break;
        case SDL_QUIT: Application::Quit(); break;
        default: break;
    }
}

}  // namespace Engine
