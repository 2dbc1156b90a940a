/*
 * Cuts a sprite into nine cells and clips each to the filled part of the rectangle, so that a
 * partial fill trims the picture and does not squeeze it. FilledPart works out that part for both
 * drawing and hit testing. Hit testing also reads the sprite's alpha from a cached copy of its
 * pixels, which is made on demand and dropped when a sprite changes.
 */
#include "framework/UI/NineSliceFillImage.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/UI/Slices.h"

using namespace Engine;

ENGINE_COMPONENT(NineSliceFillImage)

void NineSliceFillImage::ChangeSprite(Asset<Engine::Sprite>& field, Asset<Engine::Sprite> value) {
    if (field == value) return;
    field = std::move(value);
    // The copy shows the former sprite, and keeping it would test touches against the wrong
    // picture.
    pixels.reset();
    SetAllDirty();
}

LayoutSizes NineSliceFillImage::Measure(int axis) {
    if (!MainSprite()) return {};
    const Vec4 border = MainSprite()->Border();
    // Entries two apart are opposite sides, so this is the room for both borders with no middle.
    // Borders of 20 and 20 at 2 pixels per unit give 20.
    return {.preferred = (border[axis] + border[axis + 2]) / PixelsPerUnit()};
}

Rect NineSliceFillImage::FilledPart(Rect whole) const {
    const Vec2 empty = whole.Size() * (1 - FillAmount());
    switch (m_FillDirection) {
        // Left and Down first move the near edge, then shrink by the same amount, which keeps the
        // far edge in place. With a width of 200 and a fill of 0.25, `empty.x` is 150: Left adds
        // 150 to x and leaves a width of 50, while Right only cuts the width to 50.
        case FillDirection::Left: whole.x += empty.x; [[fallthrough]];
        case FillDirection::Right: whole.width -= empty.x; break;
        case FillDirection::Down: whole.y += empty.y; [[fallthrough]];
        case FillDirection::Up: whole.height -= empty.y; break;
    }
    return whole;
}

void NineSliceFillImage::BuildMesh(MeshBuilder& mesh) {
    if (!MainSprite()) return Graphic::BuildMesh(mesh);
    if (FillAmount() < 0.001f) return;
    const Rect area = Rectangle().Area();
    const Rect filled = FilledPart(area);
    if (!HasBorder()) return GenerateFilledSprite(mesh, area, MeshBuilder::WholePicture, filled);

    const Slices slices(area, *MainSprite(), PixelsPerUnit());
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !m_FillCenter) continue;
            GenerateFilledSprite(mesh, slices.Cell(column, row), slices.CellUv(column, row), filled);
        }
    }
}

void NineSliceFillImage::GenerateFilledSprite(MeshBuilder& mesh, const Rect& cell, const Rect& uv,
                                              const Rect& filled) const {
    // A cell outside the fill gets a width or height of zero or less and is dropped. What passes
    // has an area, and so has its cell, which keeps the division below from a zero divisor.
    const Rect part = Rect::FromCorners(glm::max(cell.Min(), filled.Min()), glm::min(cell.Max(), filled.Max()));
    if (part.width <= 0 || part.height <= 0) return;
    // Cuts the picture in the same proportion as the cell: a cell from 0 to 100 that is cut at 50
    // shows half of its picture.
    const auto uvAt = [&](Vec2 point) { return uv.Min() + uv.Size() * (point - cell.Min()) / cell.Size(); };
    mesh.AddQuad(part, Color(), Rect::FromCorners(uvAt(part.Min()), uvAt(part.Max())));
}

bool NineSliceFillImage::IsHitAt(Vec2 point) const {
    // At 0 or below the sprite is not consulted. Above 1 no alpha could reach the threshold.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    if (!MainSprite()) return true;

    const Vec2 uv = Slices(Rectangle().Area(), *MainSprite(), PixelsPerUnit()).UvAt(point);
    const Rect filled = FilledPart(MeshBuilder::WholePicture);
    if (uv != glm::clamp(uv, filled.Min(), filled.Max())) return false;
    try {
        return AlphaAt(uv) >= alphaHitTestMinimumThreshold;
    } catch (const std::exception& failure) {
        Log::Error(
            Text::Format("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
                         "read. {0} Also make sure to disable sprite packing for this sprite.",
                         failure.what()));
        // When the pixels cannot be read, the point counts as hit, so the image still takes
        // touches.
        return true;
    }
}

float NineSliceFillImage::AlphaAt(Vec2 uv) const {
    if (!pixels) pixels = MainSprite()->DrawPixels();
    // Texel centres lie half a step in, hence the 0.5: in a picture 4 wide, a uv of 0.5 gives 1.5,
    // midway between texels 1 and 2. The clamp keeps both neighbours inside the picture at its
    // edges.
    const Vec2 place = glm::clamp(uv * Vec2(pixels->Size()) - 0.5f, Vec2(0), Vec2(pixels->Size() - 1));
    const glm::ivec2 low(glm::floor(place));
    const glm::ivec2 high(glm::ceil(place));
    const Vec2 share = glm::fract(place);
    const auto along = [&](int y) { return Lerp<float>(pixels->At(low.x, y)[3], pixels->At(high.x, y)[3], share.x); };
    return Lerp(along(low.y), along(high.y), share.y) / 255;
}
