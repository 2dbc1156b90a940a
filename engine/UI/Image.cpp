/*
 * Builds an image's mesh in two steps: the whole picture as a box, nine slices or a single quad,
 * and then a cut down to the fill amount. The override sprite goes before the ordinary one
 * wherever MainSprite is asked, so it also decides the size and the layout.
 */
#include "engine/UI/Image.h"

#include <algorithm>

#include "engine/UI/Slices.h"

namespace Engine {

ENGINE_COMPONENT(Image)

namespace {

Rect FittedInside(const Rect& area, Vec2 shape) {
    // Sizes below 1 count as 1, which avoids dividing by zero. A 50 by 50 sprite in an area of 200
    // by 100 has room for 4 and 2, so it is drawn at 100 by 100.
    const Vec2 room = area.Size() / glm::max(shape, 1.f);
    const Vec2 half = shape * std::min(room.x, room.y) / 2.f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

void AddSlices(MeshBuilder& mesh, const Rect& area, const Sprite& sprite, Color color) {
    const Slices slices(area, sprite);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) mesh.AddQuad(slices.Cell(column, row), color, slices.CellUv(column, row));
    }
}

}  // namespace

void Image::SetSprite(Asset<Engine::Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    SetAllDirty();
}

void Image::SetOverrideSprite(Asset<Engine::Sprite> value) {
    overrideSprite = std::move(value);
    SetAllDirty();
}

void Image::SetNativeSize() {
    if (!MainSprite()) return;
    UIRect& rectangle = Rectangle();
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rectangle.SetAnchorMax(rectangle.AnchorMin());
    rectangle.SetSizeDelta(MainSprite()->Size());
}

const Sprite* Image::MainSprite() const {
    return overrideSprite ? overrideSprite.Get() : sprite.Get();
}

LayoutSizes Image::Measure(int axis) {
    const Engine::Sprite* shown = MainSprite();
    if (!shown || shown->Box()) return {};
    const Vec4 border = shown->Border();
    // A sliced sprite asks just for its two borders along the axis: a border of (8, 4, 8, 6) gives
    // 4 + 6 = 10 vertically.
    return {.preferred = border == Vec4(0.f) ? shown->Size()[axis] : border[axis] + border[axis + 2]};
}

void Image::BuildMesh(MeshBuilder& mesh) {
    const Rect area = Rectangle().Area();
    // Leaves the mesh empty, so the batch adds nothing for it.
    if (area.width <= 0.f || area.height <= 0.f || (fill != ImageFill::None && fillAmount <= 0.f)) return;
    AddPicture(mesh, area);
    if (fillAmount < 1.f) CutToFill(mesh, area);
}

void Image::AddPicture(MeshBuilder& mesh, const Rect& area) {
    const Engine::Sprite* shown = MainSprite();
    if (shown && shown->Box()) {
        shown->Box()->AddTo(mesh, area, Color());
    } else if (shown && shown->Border() != Vec4(0.f)) {
        AddSlices(mesh, area, *shown, Color());
    } else {
        mesh.AddQuad(shown && keepAspect ? FittedInside(area, shown->Size()) : area, Color());
    }
}

void Image::CutToFill(MeshBuilder& mesh, const Rect& area) const {
    const Vec2 filled = area.Size() * fillAmount;
    const float sweep = 360.f * fillAmount;
    switch (fill) {
        case ImageFill::None: break;
        // The direction points to the part that stays. For an area from 0 to 200 and an amount of
        // 0.25, Right keeps 0 to 50 and Left keeps 150 to 200.
        case ImageFill::Right: mesh.Cut(area.Min() + filled, {-1, 0}); break;
        case ImageFill::Left: mesh.Cut(area.Max() - filled, {1, 0}); break;
        case ImageFill::Up: mesh.Cut(area.Min() + filled, {0, -1}); break;
        case ImageFill::Down: mesh.Cut(area.Max() - filled, {0, 1}); break;
        case ImageFill::Clockwise: mesh.CutSector(area.Center(), 0.f, sweep); break;
        // Starts the sector before the top so that it ends there: an amount of 0.25 covers -90 to
        // 0 degrees.
        case ImageFill::Anticlockwise: mesh.CutSector(area.Center(), -sweep, sweep); break;
    }
}

}  // namespace Engine
