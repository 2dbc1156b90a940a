/*
 * Slides the object from its starting local position to a z of 0.7 in half a second, keeping x and
 * y, in an endless loop.
 */
#include "floor/Scripts/Animations/MovingObject.h"

#include "engine/Animation/Tween.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(MovingObject)

void MovingObject::Move() {
    constexpr float EndOfBelt = 0.7f;
    const Vec3 start = Object().LocalPosition();
    Tweens::MoveLocal(Object(), {start.x, start.y, EndOfBelt}, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

}  // namespace Pebblewick::Tinderfall
