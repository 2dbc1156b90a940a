/*
 * Gathers the vertices and indices of a graphic and can clip the mesh built so far. Quads are
 * appended as four vertices and two triangles that share a diagonal. Cut clips each triangle
 * against a line and replaces both arrays, and CutSector makes slices out of such cuts, so both
 * affect only what was added before them.
 */
#include "engine/UI/MeshBuilder.h"

#include <cmath>

namespace Engine {

namespace {

// Ink, shape and edge are taken from `from` unblended, which suits triangles whose corners agree
// on them.
UIVertex Between(UIVertex from, const UIVertex& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.color = Lerp(from.color, to.color, t);
    from.uv = Lerp(from.uv, to.uv, t);
    return from;
}

/// Points to the clockwise side of a clock's hand.
Vec2 AheadOfHand(float degrees) {
    // At 0 degrees the hand points up and this gives (1, 0), to the right; at 90 it gives (0, -1),
    // downwards.
    return {std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
}

}  // namespace

void MeshBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const std::array<UIVertex, 4>& corners) {
    const std::uint32_t first = VertexCount();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::AddQuad(const Rect& area, Color color, const Rect& uv) {
    AddQuad(area, UIVertex{.color = color}, uv);
}

void MeshBuilder::AddQuad(const Rect& area, const UIVertex& style, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        UIVertex vertex = style;
        vertex.position = area.Min() + area.Size() * Vec2(x, y);
        vertex.uv = uv.Min() + uv.Size() * Vec2(x, y);
        return vertex;
    };
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// What is kept is built behind the old mesh, so that a gauge that moves every frame soon stops allocating.
void MeshBuilder::Cut(Vec2 point, Vec2 normal) {
    const std::uint32_t oldVertices = VertexCount();
    const std::size_t oldIndices = indices.size();
    for (std::size_t triangle = 0; triangle + 2 < oldIndices; triangle += 3) {
        const std::uint32_t first = VertexCount();
        for (std::size_t side = 0; side < 3; ++side) {
            // Copies, because the push_back calls below may move the array.
            const UIVertex from = vertices.at(indices[triangle + side]);
            const UIVertex to = vertices.at(indices[triangle + (side + 1) % 3]);
            const float fromDepth = glm::dot(from.position - point, normal);
            const float toDepth = glm::dot(to.position - point, normal);
            if (fromDepth > 0.f) vertices.push_back(from);
            // The edge crosses the line, so a corner is made where the depth is 0: depths of 3 and
            // -1 give t = 3 / 4. A point exactly on the line counts as outside.
            if ((fromDepth > 0.f) != (toDepth > 0.f)) {
                vertices.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
        // Clipping leaves 0, 3 or 4 corners in their old order. A fan from the first makes no
        // triangle, one, or two, and keeps the winding.
        for (std::uint32_t last = first + 2; last < VertexCount(); ++last) {
            // Indices are already lowered by the number of old vertices, which are erased from the
            // front at the end.
            AddTriangle(first - oldVertices, last - 1 - oldVertices, last - oldVertices);
        }
    }
    vertices.erase(vertices.begin(), vertices.begin() + oldVertices);
    indices.erase(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(oldIndices));
}

void MeshBuilder::CutSector(Vec2 center, float from, float sweep) {
    // Up to half a turn, the slice is what lies both ahead of its start and behind its end.
    if (sweep <= 180.f) {
        Cut(center, AheadOfHand(from));
        Cut(center, -AheadOfHand(from + sweep));
        return;
    }
    // A wider slice is no longer the overlap of two half planes, so it is joined from two parts.
    // From 0 with a sweep of 270, this mesh keeps 0 to 180 and the copy, taken before the cut,
    // keeps 180 to 270.
    MeshBuilder rest = *this;
    rest.CutSector(center, from + 180.f, sweep - 180.f);
    Cut(center, AheadOfHand(from));
    // The indices must be shifted before the vertices are appended, while VertexCount still tells
    // where the second part will begin.
    for (const std::uint32_t index : rest.indices) indices.push_back(VertexCount() + index);
    vertices.insert(vertices.end(), rest.vertices.begin(), rest.vertices.end());
}

}  // namespace Engine
