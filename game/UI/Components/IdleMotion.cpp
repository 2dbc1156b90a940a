#include "game/UI/Components/IdleMotion.h"

#include <cmath>

#include "engine/Core/Time.h"

using namespace Engine;

ENGINE_COMPONENT(IdleMotion)

void IdleMotion::OnFrame() {
    // Moving by the difference leaves the element free to follow its anchor.
    const Vec2 next = bob * static_cast<float>(std::sin(Time::UnscaledNow() * 2 * Pi / period));
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(next - shift, 0));
    shift = next;
    if (spin != 0) Object().Rotate({0, 0, spin * Time::UnscaledDelta()});
}
