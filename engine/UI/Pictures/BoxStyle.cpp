#include "engine/UI/Pictures/BoxStyle.h"

#include <algorithm>

#include "engine/UI/MeshBuilder.h"

namespace Engine {

namespace {

/// Room around a shape for its smoothed edge.
constexpr float Fringe = 1.5f;
constexpr float GlossHeight = 3.f;
/// An outline longer than this both ways is drawn as four strips, to spare the pixels inside it.
constexpr float HollowSide = 160.f;

/// One coat of a box: a rounded rectangle in a vertical gradient.
struct Layer {
    Rect area;
    Vec2 radii;  // top, bottom
    Color top;
    Color bottom;
    float blur = 0.f;
    float stroke = 0.f;

    Layer Inset(float margin) const {
        Layer inner = *this;
        inner.area = Rect::FromCorners(area.Min() + margin, area.Max() - margin);
        inner.radii = glm::max(radii - margin, 0.f);
        return inner;
    }
    Layer Painted(Color color) const { return {area, radii, color, color}; }
    Rect Bounds() const { return Inset(-Fringe - blur / 2.f).area; }
};

void AddPart(MeshBuilder& mesh, const Layer& layer, const Rect& part) {
    if (layer.area.width <= 0.f || layer.area.height <= 0.f || std::max(layer.top.a, layer.bottom.a) <= 0.f) return;
    const Vec2 half = layer.area.Size() / 2.f;
    const UIVertex style{.ink = Ink::Box,
                         .shape = {half, glm::min(layer.radii, std::min(half.x, half.y))},
                         .edge = {layer.blur, layer.stroke}};
    const Vec2 center = layer.area.Center();
    mesh.AddQuad(part, style, Rect::FromCorners(part.Min() - center, part.Max() - center));
    for (auto vertex = mesh.vertices.end() - 4; vertex != mesh.vertices.end(); ++vertex) {
        vertex->color = Lerp(layer.bottom, layer.top, (vertex->position.y - layer.area.y) / layer.area.height);
    }
}

void Add(MeshBuilder& mesh, const Layer& layer) {
    AddPart(mesh, layer, layer.Bounds());
}

/// For a layer that the face will cover, but for `height` at its bottom, or at its top when that is negative.
/// Little of it lies under the face, where it would show through as the box fades.
void AddPeeking(MeshBuilder& mesh, Layer layer, float height) {
    layer.stroke = std::abs(height) + 1.f;
    Rect part = layer.Bounds();
    const float shown = std::min(part.height, std::abs(height) + std::max(layer.radii.x, layer.radii.y) + 2 * Fringe);
    if (height < 0.f) part.y += part.height - shown;
    part.height = shown;
    AddPart(mesh, layer, part);
}

void AddOutline(MeshBuilder& mesh, Layer layer, float width) {
    layer.stroke = width;
    const Rect outer = layer.Bounds();
    const float band = width + std::max(layer.radii.x, layer.radii.y) / 3.f + 2 * Fringe;
    if (std::min(outer.width, outer.height) < std::max(HollowSide, 3 * band)) return Add(mesh, layer);

    const Rect hole = Rect::FromCorners(outer.Min() + band, outer.Max() - band);
    AddPart(mesh, layer, Rect::FromCorners(outer.Min(), {outer.Max().x, hole.y}));
    AddPart(mesh, layer, Rect::FromCorners({outer.x, hole.Max().y}, outer.Max()));
    AddPart(mesh, layer, Rect::FromCorners({outer.x, hole.y}, {hole.x, hole.Max().y}));
    AddPart(mesh, layer, Rect::FromCorners({hole.Max().x, hole.y}, {outer.Max().x, hole.Max().y}));
}

void AddGlow(MeshBuilder& mesh, const Rect& face, Color light) {
    const float radius = std::min(face.width, face.height) * 0.36f;
    const Rect disc = Rect::FromCorners(face.Center() - radius, face.Center() + radius);
    Add(mesh, {disc, Vec2(radius), light, light, radius * 0.7f});
}

}  // namespace

void BoxStyle::AddTo(MeshBuilder& mesh, const Rect& area, Color tint) const {
    const Vec2 radii = glm::min(Vec2(radius, bottomRadius.value_or(radius)), std::min(area.width, area.height) / 2.f);
    const Layer whole{area, radii, top * tint, bottom.value_or(top) * tint, blur};
    if (shadow > 0.f) {
        Layer cast = whole.Painted(shadowColor * tint);
        cast.area.y -= shadow;
        AddPeeking(mesh, cast, shadow);
    }

    // The face ends under the middle of the border, so that no seam shows on either side of it.
    Layer face = whole.Inset(border / 2.f);
    if (lip != 0.f) {
        AddPeeking(mesh, face.Painted(lipColor * tint), lip + std::copysign(border, lip));
        const float depth = std::abs(lip) + border / 2.f;
        face.area.height -= depth;
        if (lip > 0.f) face.area.y += depth;
    }
    if (gloss > 0.f) {
        const float depth = GlossHeight + border / 2.f;
        AddPeeking(mesh, face.Painted(Lerp(top, Colors::White.WithAlpha(top.a), gloss) * tint), -depth);
        face.area.height -= depth;
    }
    Add(mesh, face);
    if (glow > 0.f) AddGlow(mesh, face.area, Colors::White.WithAlpha(glow) * tint);
    if (border > 0.f) AddOutline(mesh, whole.Painted(borderColor * tint), border);
}

}  // namespace Engine
