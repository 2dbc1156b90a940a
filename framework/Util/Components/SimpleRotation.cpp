/*
 * Turns an object every frame, starting from its angles on the first.
 */
#include "framework/Util/Components/SimpleRotation.h"

#include "engine/Core/Time.h"

namespace Quillbarn::Util {

using namespace Engine;

ENGINE_COMPONENT(SimpleRotation)

void SimpleRotation::OnFirstFrame() {
    _rot = Object().LocalEulerAngles();
    _enableRot = (_x || _y || _z) && Vec3(_speedX, _speedY, _speedZ) != Vec3(0);
}

void SimpleRotation::OnFrame() {
    if (!_enableRot) return;
    // glm::mod gives no negative result for a positive divisor: 370 becomes 10 and -10 becomes
    // 350.
    _rot = glm::mod(_rot + Vec3(_x ? _speedX : 0, _y ? _speedY : 0, _z ? _speedZ : 0) * Time::Delta(), 360.f);
    Object().SetLocalEulerAngles(_rot);
}

}  // namespace Quillbarn::Util
