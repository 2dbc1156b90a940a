/*
 * Moves each vertex about the rectangle's centre, first by the quarter turn and then by the
 * mirroring, so the flips act on the axes of the finished picture. Set marks the mesh dirty only
 * when a flag changes.
 */
#include "framework/UI/Util/SpriteFlip.h"

#include <algorithm>

namespace Quillbarn::UI::Util {

using namespace Engine;

ENGINE_COMPONENT(SpriteFlip)

void SpriteFlip::Set(bool flipX, bool flipY, bool lay) {
    if (horizontal == flipX && vertical == flipY && isLay == lay) return;
    horizontal = flipX;
    vertical = flipY;
    isLay = lay;
    SetMeshDirty();
}

void SpriteFlip::ModifyMesh(MeshBuilder& mesh) {
    const Rect area = Rectangle().Area();
    // The stretch divides by both sides, so a rectangle without an area gets no turn.
    const bool lays = isLay && area.width != 0 && area.height != 0;
    const Vec2 mirror(horizontal ? -1 : 1, vertical ? -1 : 1);
    for (UIVertex& vertex : mesh.vertices) {
        Vec2 offset = vertex.position - area.Center();
        // In 200 by 100, the top right corner's offset (100, 50) becomes (-100, 50), which is the
        // top left.
        if (lays) offset = {-offset.y * area.width / area.height, offset.x * area.height / area.width};
        vertex.position = area.Center() + offset * mirror;
    }
    // A single mirror turns the triangles' faces away. Each keeps its place, because later ones paint over earlier.
    if (horizontal == vertical) return;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
        std::swap(mesh.indices[first], mesh.indices[first + 2]);
}

}  // namespace Quillbarn::UI::Util
