#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Bounds.h"

struct btDbvtNode;

namespace Engine {

class Collider;

/// Finds the colliders whose bounds meet a box without looking at the others.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    /// The collider must be removed before it is destroyed.
    Leaf Insert(Collider& collider, const Bounds& bounds);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    /// Appends to `found`, in an order that depends on earlier calls alone.
    void Find(const Bounds& bounds, std::vector<Collider*>& found);

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

}  // namespace Engine
