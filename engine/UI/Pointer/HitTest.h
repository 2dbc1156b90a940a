#pragma once

#include "engine/Core/Math.h"

namespace Engine {

class Object;

/// The frontmost object of the screen canvases that a finger on this pixel touches, or null.
Object* HitTest(Vec2 point);

}  // namespace Engine
