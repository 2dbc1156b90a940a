/*
 * Multiplies each vertex colour by a blend of two colours. ModifyMesh turns the angle into a
 * direction, corrects it for the rectangle's shape and builds a matrix from it; the y that this
 * gives, plus the pivot, is the share of color1. For a label, the corners of a unit square stand
 * in for the vertex positions, so each letter gets the whole blend.
 */
#include "framework/UI/Util/UIGradient.h"

#include <algorithm>

#include "engine/UI/Label.h"

namespace Quillbarn::UI::Util {

using namespace Engine;

ENGINE_COMPONENT(UIGradient)

namespace {

constexpr Rect RectNormal{0, 0, 1, 1};
/// Its corners, in the order of a quad's.
constexpr Vec2 VerticePositions[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

Vec2 UIGradient::RotationDir(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Vec2 UIGradient::CompensateAspectRatio(const Rect& rect, Vec2 dir) {
    return rect.width == 0 ? Vec2(0) : Normalized(Vec2(dir.x * rect.height / rect.width, dir.y));
}

UIGradient::Matrix2x3 UIGradient::LocalPositionMatrix(const Rect& rect, Vec2 dir) {
    // The constant terms put the centre at (0.5, 0.5). For 200 by 100 about the origin at angle 0,
    // y is p.y / 100 + 0.5, so 0 at the bottom and 1 at the top.
    const Vec2 center = rect.Center() / rect.Size();
    return {dir.x / rect.width, dir.y / rect.height, 0.5f - dir.x * center.x + dir.y * center.y,
            dir.y / rect.width, dir.x / rect.height, 0.5f - dir.y * center.x - dir.x * center.y};
}

void UIGradient::SetPivot(float value) {
    pivot = std::clamp(value, -1.f, 1.f);
    SetMeshDirty();
}

void UIGradient::Set(float degrees) {
    // The sign stays: 450 becomes 90, and -450 becomes -90.
    Set(color1, color2, std::fmod(degrees, 360.f));
}

void UIGradient::Set(Color first, Color second, float degrees) {
    color1 = first;
    color2 = second;
    angle = degrees;
    SetMeshDirty();
}

void UIGradient::ModifyMesh(MeshBuilder& mesh) {
    const bool isText = GetComponent<Label>() != nullptr;
    const Rect area = isText ? RectNormal : Rectangle().Area();
    // LocalPositionMatrix divides by both sides.
    if (area.width == 0 || area.height == 0) return;
    const Matrix2x3 toBlend = LocalPositionMatrix(area, CompensateAspectRatio(area, RotationDir(angle)));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        UIVertex& vertex = mesh.vertices[i];
        // Relies on four vertices a letter, in the order of VerticePositions: vertex 5 is the
        // second letter's top left.
        const Vec2 point = isText ? VerticePositions[i % 4] : vertex.position;
        vertex.color = vertex.color * Lerp(color2, color1, (toBlend * point).y + pivot);
    }
}

}  // namespace Quillbarn::UI::Util
