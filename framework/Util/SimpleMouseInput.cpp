/*
 * Turns the polled pointer into down, move and up callbacks, at most one for each Update, with
 * pressed deciding which of them can come next.
 */
#include "framework/Util/SimpleMouseInput.h"

#include "engine/Platform/Input.h"

namespace Quillbarn::Util {

using namespace Engine;

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
    _onMouseDown = std::move(onMouseDown);
    _onMouseMove = std::move(onMouseMove);
    _onMouseUp = std::move(onMouseUp);
    pressed = false;
}

void SimpleMouseInput::Update() {
    const Vec3 position(Input::PointerPosition(), 0);
    Callback callback;  // a copy, since it may call Init
    if (pressed) {
        // Measured from the last Update: 100 to 130 gives 30. The frame of the release counts too.
        delta = position - last;
        last = position;
        pressed = Input::PointerHeld();
        callback = pressed ? _onMouseMove : _onMouseUp;
    } else if (Input::PointerWentDown()) {
        pressed = true;
        first = last = position;
        delta = Vec3(0);
        callback = _onMouseDown;
    }
    if (callback) callback(position);
}

}  // namespace Quillbarn::Util
