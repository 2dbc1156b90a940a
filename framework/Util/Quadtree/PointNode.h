#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util::Quadtree {

/// A rectangle of a PointTree: a leaf that holds items, or the parent of four quarters.
template <class T>
class PointNode {
public:
    struct Data {
        T Target;
        Engine::Vec2 Pos;
    };

    static constexpr int CHILD_NODE_SIZE = 4;

    PointNode(Engine::Vec2 center, Engine::Vec2 size, int depth, int depthLimit)
        : center(center), size(size), _depthSelf(depth), _depthLimit(depthLimit) {
        if (!IsLastDepth()) CreateChildNodes();
    }

    Engine::Vec2 Center() const { return center; }
    Engine::Vec3 Size() const { return {size, 0}; }
    bool IsLastDepth() const { return _depthSelf >= _depthLimit; }

    /// Edges count as inside.
    bool InBound(Engine::Vec2 pos) const {
        const Engine::Vec2 _boundLeftBottom = center - size * 0.5f;
        const Engine::Vec2 _boundRightTop = center + size * 0.5f;
        return pos.x >= _boundLeftBottom.x && pos.x <= _boundRightTop.x && pos.y >= _boundLeftBottom.y &&
               pos.y <= _boundRightTop.y;
    }

    /// An equal item in the same leaf takes the new position. A position in no leaf is logged.
    void Add(const T& t, Engine::Vec2 pos) {
        PointNode* leaf = const_cast<PointNode*>(LeafAt(pos));
        if (!leaf) {
            return Engine::Log::Error(
                Engine::Text::Format("[Quillbarn.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: {0}",
                                     Engine::Text::Format("({0:F2}, {1:F2})", pos.x, pos.y)));
        }
        const auto equal = std::ranges::find(leaf->_dataSet, t, &Data::Target);
        (equal == leaf->_dataSet.end() ? leaf->_dataSet.emplace_back(Data{t, pos}) : *equal).Pos = pos;
    }

    void Remove(const T& t) {
        std::erase_if(_dataSet, [&t](const Data& data) { return data.Target == t; });
        for (PointNode& child : _childNodes) child.Remove(t);
    }

    /// The nearest item of the one leaf that holds `pos`; nearer ones across its border are not seen.
    bool TryGetNearby(Engine::Vec2 pos, T& value) const {
        value = T{};
        const PointNode* leaf = LeafAt(pos);
        if (!leaf) return false;
        float best = std::numeric_limits<float>::max();
        for (const Data& data : leaf->_dataSet) {
            const float distance = glm::dot(data.Pos - pos, data.Pos - pos);
            if (!(distance < best)) continue;
            value = data.Target;
            best = distance;
        }
        return best < std::numeric_limits<float>::max();
    }

    /// For good: the node takes no further items.
    void Clear() {
        _childNodes = {};
        _dataSet = {};
        cleared = true;
    }

private:
    void CreateChildNodes() {
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const Engine::Vec2& corner : {Engine::Vec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}}) {
            _childNodes.emplace_back(center + corner * size * 0.25f, size * 0.5f, _depthSelf + 1, _depthLimit);
        }
    }

    const PointNode* LeafAt(Engine::Vec2 pos) const {
        if (IsLastDepth()) return cleared ? nullptr : this;
        const auto child =
            std::ranges::find_if(_childNodes, [pos](const PointNode& node) { return node.InBound(pos); });
        return child == _childNodes.end() ? nullptr : child->LeafAt(pos);
    }

    Engine::Vec2 center;
    Engine::Vec2 size;
    int _depthSelf;
    int _depthLimit;
    bool cleared = false;
    std::vector<Data> _dataSet;
    std::vector<PointNode> _childNodes;  // left-bottom, right-bottom, left-top, right-top
};

}  // namespace Quillbarn::Util::Quadtree
