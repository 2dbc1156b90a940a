#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

/// An upright capsule, standing on its object's position, that is moved by hand. It slides along walls, climbs kerbs
/// and does not walk off the end of the ground. Falling is left to the caller.
class CharacterController : public CapsuleCollider {
public:
    CharacterController();

    /// Moves the object by as much of `motion` as is possible. Does nothing while switched off.
    void Move(Vec3 motion);
    /// The last move ended on the ground.
    bool IsGrounded() const { return isGrounded; }

private:
    void Step(Shape& body, Vec3 step);
    void PushOut(Shape& body);

    bool isGrounded = false;
    ENGINE_FIELDS(CharacterController, CapsuleCollider)
};

}  // namespace Engine
