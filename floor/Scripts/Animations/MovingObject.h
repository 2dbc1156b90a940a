#pragma once

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

/// Slides along its parent's z axis, again and again, like the goods on a belt.
class MovingObject : public Engine::Component {
private:
    void OnFirstFrame() override { Move(); }

    void Move();
};

}  // namespace Pebblewick::Tinderfall
