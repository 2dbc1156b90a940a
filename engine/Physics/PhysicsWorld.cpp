/*
 * Tracks enabled colliders in two trees, one for triggers and one for solids, and works from the
 * shape each had when last followed. A physics step updates those shapes, pairs moving colliders
 * with the triggers they overlap, and compares the pairs with those of the step before to decide
 * which hooks to call. Changes to scenery are queued along the way for the navigation mesh.
 * Searches share one set of buffers, so a new search overwrites the results of the last.
 */
#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Physics/Collider.h"
#include "engine/Scene/World.h"

namespace Engine {

void PhysicsWorld::Add(Collider& collider) {
    collider.placed = collider.WorldShape();
    const Bounds bounds = collider.placed.Bounds();
    collider.leaf = TreeOf(collider).Insert(collider, bounds);
    members.push_back({&collider, &collider.Object(), collider.Object().PoseVersion()});
    if (collider.IsMoving()) visitors.push_back(&collider);
    if (collider.IsScenery()) sceneryChanges.push_back({bounds});
}

void PhysicsWorld::Remove(Collider& collider) {
    // A null leaf marks a collider that is not registered, so a second removal does nothing. Past
    // this check the collider is sure to be in members, which the erase below relies on.
    if (!collider.leaf) return;
    TreeOf(collider).Remove(std::exchange(collider.leaf, nullptr));
    members.erase(std::ranges::find(members, &collider, &Member::collider));
    if (collider.IsMoving()) std::erase(visitors, &collider);
    if (collider.IsScenery()) sceneryChanges.push_back({collider.placed.Bounds()});
}

BoundsTree& PhysicsWorld::TreeOf(const Collider& collider) {
    return collider.IsTrigger() ? triggers : solids;
}

void PhysicsWorld::FollowObjects() {
    for (Member& member : members) {
        const auto version = member.object->PoseVersion();
        // The new version is stored even if the shape turns out unchanged, so the same pose is not
        // examined again.
        if (std::exchange(member.poseVersion, version) != version) Move(*member.collider);
    }
}

void PhysicsWorld::Move(Collider& collider) {
    const Shape shape = collider.WorldShape();
    if (shape == collider.placed) return;

    const Bounds bounds = shape.Bounds();
    if (collider.IsScenery()) {
        // Both places count: the old one may have become free and the new one blocked.
        sceneryChanges.push_back({collider.placed.Bounds(), true});
        sceneryChanges.push_back({bounds, true});
    }
    collider.placed = shape;
    TreeOf(collider).Move(collider.leaf, bounds);
}

void PhysicsWorld::Step() {
    FollowObjects();
    // The previous step's pairs are kept for comparison, and FindContacts refills the other list.
    // It finishes before the first hook runs, so hooks may start searches of their own or change
    // which colliders are registered.
    contacts.swap(lastContacts);
    FindContacts();

    // Any call may switch off or move a collider of the contacts after it. Leaving is told first, so that a zone is
    // free again before the one beside it is entered.
    const auto isOn = [](const Ref<Collider>& collider) { return collider && collider->leaf; };
    const auto isAmong = [](const Contact& contact, const auto& list) {
        return std::ranges::find(list, contact) != list.end();
    };
    const auto tell = [](const Contact& contact, Hook hook) {
        World::SendTrigger(contact.trigger->Object(), hook, *contact.visitor);
    };
    for (const Contact& contact : lastContacts) {
        // The visitor need only still exist, because being switched off is itself a way to leave.
        // The trigger has to be on to hear of it.
        if (isOn(contact.trigger) && contact.visitor && !isAmong(contact, contacts)) tell(contact, Hook::TriggerExit);
    }
    for (Contact& contact : contacts) {
        const auto holds = [&] { return isOn(contact.trigger) && isOn(contact.visitor); };
        if (!isAmong(contact, lastContacts)) {
            if (holds())
                tell(contact, Hook::TriggerEnter);
            else
                contact = {};  // never entered, so it never leaves
        }
        // Checked again because the enter hook may have switched either one off. A visitor that
        // enters is told to stay in the same step.
        if (holds()) tell(contact, Hook::TriggerStay);
    }
}

void PhysicsWorld::FindContacts() {
    contacts.clear();
    for (Collider* visitor : visitors) {
        const Bounds bounds = visitor->placed.Bounds();
        candidates.clear();
        triggers.Find(bounds, candidates);
        for (Collider* trigger : candidates) {
            // A moving trigger is in both lists and would otherwise find itself. The bounds are
            // compared anew because tree leaves can be larger than their colliders, and this is
            // cheaper than Separate.
            if (&trigger->Object() == &visitor->Object() || !bounds.Meets(trigger->placed.Bounds())) continue;
            if (Separate(visitor->placed, trigger->placed).distance < 0) contacts.push_back({trigger, visitor});
        }
    }
}

std::span<const PhysicsWorld::Found> PhysicsWorld::FindSolids(const Bounds& bounds) {
    candidates.clear();
    solids.Find(bounds, candidates);
    found.clear();
    for (Collider* solid : candidates) {
        if (bounds.Meets(solid->placed.Bounds())) found.push_back({solid, solid->placed});
    }
    return found;
}

void PhysicsWorld::FindScenery(const Bounds& bounds, std::vector<Shape>& shapes) {
    shapes.clear();
    for (const Found& solid : FindSolids(bounds)) {
        if (solid.collider->IsScenery()) shapes.push_back(solid.shape);
    }
}

}  // namespace Engine
