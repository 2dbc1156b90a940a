#pragma once

#include "engine/Physics/Shape.h"
#include "engine/Scene/Component.h"

struct btDbvtNode;

namespace Engine {

/// Gives its object a volume, which follows the object's position, rotation and scale. It is one of:
///
/// - scenery (the default): it stops characters and shapes the navigation mesh (see `Ground.h`);
/// - a trigger: the components beside it are told of the moving colliders that enter, stay and leave;
/// - moving: triggers sense it and the navigation mesh ignores it. Unless it is a trigger too, it stops characters.
///   A character controller, and a solid collider beside a navigation agent, are moving by themselves.
///
/// A collider that is switched off leaves its triggers at the next physics step. A trigger that is switched off
/// hears no more, not even of leaving.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    bool IsMoving() const { return isMoving; }
    bool IsScenery() const { return !isTrigger && !isMoving; }
    void SetMoving(bool moving);

    Shape WorldShape() const;
    Engine::Bounds Bounds() const { return WorldShape().Bounds(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;  // in the object's space

private:
    friend class PhysicsWorld;

    /// The kind and size of the shape on an object of that scale.
    virtual Shape Scaled(Vec3 scale) const = 0;

    bool isTrigger = false;
    bool isMoving = false;
    ENGINE_FIELDS(Collider, Component, center, isTrigger, isMoving)

    Shape placed;  // where the physics world last saw it
    btDbvtNode* leaf = nullptr;
};

class BoxCollider : public Collider {
private:
    Shape Scaled(Vec3 scale) const override;

    Vec3 size{1};
    ENGINE_FIELDS(BoxCollider, Collider, size)
};

class SphereCollider : public Collider {
private:
    Shape Scaled(Vec3 scale) const override;

    float radius = 0.5f;
    ENGINE_FIELDS(SphereCollider, Collider, radius)
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
protected:
    float radius = 0.5f;
    float height = 2;  // from tip to tip

private:
    Shape Scaled(Vec3 scale) const override;

    ENGINE_FIELDS(CapsuleCollider, Collider, radius, height)
};

}  // namespace Engine
