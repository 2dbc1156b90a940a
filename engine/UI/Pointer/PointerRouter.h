#pragma once

#include <vector>

#include "engine/UI/Pointer/PointerHandlers.h"

namespace Engine {

struct Finger;

/// Follows each finger from press to release and tells the objects concerned. A finger that only moves costs no
/// hit test.
class PointerRouter {
public:
    void Step();

private:
    struct Touch {
        PointerEvent event;
        Ref<Object> hit;
        Ref<Object> pressed;
        bool dragging = false;
    };

    void Press(const Finger& finger);
    static void Move(Touch& touch);
    static void TryToDrag(Touch& touch);
    static void Release(Touch& touch, bool lifted);

    std::vector<Touch> touches;
};

}  // namespace Engine
