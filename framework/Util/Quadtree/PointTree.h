#pragma once

#include "framework/Util/Quadtree/PointNode.h"

namespace Quillbarn::Util::Quadtree {

/// Items at points of a rectangle, which is divided at once into 4^(depthLimit - 1) leaves. Items are told apart by
/// equality; to move one, remove it and add it again.
template <class T>
class PointTree {
public:
    PointTree(Engine::Vec2 center, Engine::Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    void Add(const T& t, Engine::Vec2 pos) { _rootNode.Add(t, pos); }
    /// By value, since the argument may be an item of the tree.
    void Remove(T t) { _rootNode.Remove(t); }
    void Clear() { _rootNode.Clear(); }
    bool TryGetNearby(Engine::Vec2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

private:
    PointNode<T> _rootNode;
};

}  // namespace Quillbarn::Util::Quadtree
