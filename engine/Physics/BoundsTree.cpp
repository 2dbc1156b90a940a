/*
 * Keeps colliders in a dynamic tree of boxes in which each leaf carries a pointer to its collider,
 * so that a search skips whole branches that miss the box asked for. The leaf that Insert returns
 * is the handle for Move and Remove. A moved leaf may be larger than its collider's bounds, so
 * Find can also return colliders that are merely near.
 */
#include "engine/Physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/Physics/BulletMath.h"

namespace Engine {
namespace {

/// A leaf that has moved is given this much room, so that most of its next moves cost nothing.
constexpr float RoomToMove = 0.25f;

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<Collider*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    std::vector<Collider*>& found;
};

}  // namespace

struct BoundsTree::Tree {
    btDbvt nodes;
    btNodeStack stack;
};

BoundsTree::BoundsTree() : tree(std::make_unique<Tree>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(Collider& collider, const Bounds& bounds) {
    return tree->nodes.insert(Volume(bounds), &collider);
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = Volume(bounds);
    // Nothing happens while the leaf still holds the new volume. Otherwise it is put back
    // enlarged: bounds of 0 to 1 are stored as -0.25 to 1.25.
    tree->nodes.update(leaf, volume, RoomToMove);
}

void BoundsTree::Remove(Leaf leaf) {
    tree->nodes.remove(leaf);
}

void BoundsTree::Find(const Bounds& bounds, std::vector<Collider*>& found) {
    Collector collector(found);
    tree->nodes.collideTVNoStackAlloc(tree->nodes.m_root, Volume(bounds), tree->stack, collector);
}

}  // namespace Engine
