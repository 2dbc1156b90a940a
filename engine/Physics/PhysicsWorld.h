#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Physics/BoundsTree.h"
#include "engine/Physics/Shape.h"

namespace Engine {

class Object;

/// Scenery came to, went from or moved through a space.
struct SceneryChange {
    Bounds bounds;
    bool isMove = false;
};

/// Every enabled collider and who is inside which trigger. For the engine's own use.
class PhysicsWorld {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Catches up with the objects that have moved.
    void FollowObjects();
    /// Follows the objects, then reports who has left, entered and stayed in each trigger.
    void Step();

    struct Found {
        Collider* collider;
        Shape shape;
    };
    /// The colliders that are no triggers and whose bounds meet `bounds`. Valid until the next search.
    std::span<const Found> FindSolids(const Bounds& bounds);
    void FindScenery(const Bounds& bounds, std::vector<Shape>& shapes);

    /// Grows until the navigation mesh empties it.
    std::vector<SceneryChange>& SceneryChanges() { return sceneryChanges; }

private:
    struct Member {
        Collider* collider;
        const Object* object;
        std::uint32_t poseVersion;
    };

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        bool operator==(const Contact&) const = default;
    };

    BoundsTree& TreeOf(const Collider& collider);
    void Move(Collider& collider);
    void FindContacts();

    std::vector<Member> members;
    std::vector<Collider*> visitors;
    BoundsTree solids;
    BoundsTree triggers;
    std::vector<Contact> contacts;
    std::vector<Contact> lastContacts;
    std::vector<SceneryChange> sceneryChanges;
    std::vector<Collider*> candidates;
    std::vector<Found> found;
};

}  // namespace Engine
