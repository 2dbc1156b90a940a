/*
 * Waits for a random interval, then hops on the spot while turning by 180 degrees. Completion
 * calls Flip again instead of looping, so each round draws a new wait.
 */
#include "floor/Scripts/Animations/FlippingObject.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Random.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(FlippingObject)

void FlippingObject::Flip() {
    constexpr float FlipTime = 0.5f;
    Sequence(this)
        .AppendInterval(Random().Range(1, 3))
        .Append(Tweens::Jump(Object(), Object().Position(), 1, 1, FlipTime))
        .Join(Tweens::Spin(Object(), {0, 0, 180}, FlipTime))
        .OnComplete([this] { Flip(); });
}

}  // namespace Pebblewick::Tinderfall
