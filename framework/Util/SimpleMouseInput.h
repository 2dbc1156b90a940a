#pragma once

#include <functional>

#include "engine/Core/Math.h"

namespace Quillbarn::Util {

/// Follows one finger, or the mouse, in screen pixels. Its owner calls Update once a frame.
class SimpleMouseInput {
public:
    using Callback = std::function<void(Engine::Vec3 position)>;

    void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
    void Update();
    /// Forgets the press without a callback.
    void ReleaseMouse() { pressed = false; }

    bool IsPressed() const { return pressed; }
    Engine::Vec3 FirstDownPosition() const { return first; }
    Engine::Vec3 LastMousePosition() const { return last; }
    Engine::Vec3 Delta() const { return delta; }
    Engine::Vec3 MoveDistance() const { return last - first; }

private:
    Callback _onMouseDown;
    Callback _onMouseMove;
    Callback _onMouseUp;
    Engine::Vec3 first{0};
    Engine::Vec3 last{0};
    Engine::Vec3 delta{0};
    bool pressed = false;
};

}  // namespace Quillbarn::Util
