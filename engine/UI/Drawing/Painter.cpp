/*
 * Walks the object trees of canvases and turns their graphics into one batch, which is drawn once
 * at the end. AddTree goes depth first and adds an object before its children, so children paint
 * over it. Clip, alpha, greyness, mask depth and matrices travel down by value, so a branch can't
 * affect its siblings. Screen canvases are painted in the order given, with the immediate labels
 * on top. World canvases are first culled and sorted.
 */
#include "engine/UI/Drawing/Painter.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/View.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Controls/Control.h"
#include "engine/UI/Enabled.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/ImmediateLabels.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/StencilMask.h"
#include "engine/UI/Text/GlyphAtlas.h"
#include "engine/UI/Text/TextMesh.h"

namespace Engine {

namespace {

/// How far a graphic may reach beyond its rectangle and still be drawn at the edge of a clip, in canvas units.
constexpr float ClipOverhang = 48.f;
/// The same for the children of a canvas in the world, in metres.
constexpr float WorldOverhang = 1.5f;

// The result is upright even if the matrix rotates: a 10 by 10 square turned by 45 degrees gives a
// box about 14.1 wide.
Rect BoundsOf(const Rect& area, const Mat4& matrix) {
    const Bounds box = Transformed({Vec3(area.Min(), 0.f), Vec3(area.Max(), 0.f)}, matrix);
    return Rect::FromCorners(Vec2(box.min), Vec2(box.max));
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

// Moves each point p to center * (1 - scale) + p * scale. With a center of 100 and a scale of 0.9,
// 100 stays put and 110 goes to 109.
Mat4 ScalingAbout(Vec2 center, float scale) {
    return Compose(Vec3(center * (1.f - scale), 0.f), Quat(1, 0, 0, 0), Vec3(scale));
}

bool IsFlattened(const Mat4& matrix) {
    return LengthSquared(glm::cross(Vec3(matrix[0]), Vec3(matrix[1]))) < 1e-20f;
}

bool IsInSight(const Canvas& canvas, const Frustum& frustum) {
    const Mat4 world = canvas.Object().WorldMatrix();
    const Rect area = canvas.Rectangle().Area();
    // Uses the whole diagonal, not half of it, because the origin may lie at a corner. An area of
    // 1920 by 1080 at a scale of 0.001 reaches about 2.2 m, plus the overhang.
    const float reach = glm::length(area.Size()) * glm::length(Vec3(world[0])) + WorldOverhang;
    // PaintWorld inverts this matrix, so a canvas whose matrix has almost no determinant must be
    // left out here.
    return std::abs(glm::determinant(world)) > 1e-18f &&
           frustum.Touches({Vec3(world[3]) - reach, Vec3(world[3]) + reach});
}

Mat4 PlaceInWorld(const Canvas& canvas, const View& view) {
    Mat4 world = canvas.Object().WorldMatrix();
    if (canvas.Space() == CanvasSpace::Billboard) {
        // The axes turn to face the view but keep their lengths, and with them the canvas's scale.
        // The third axis can stay, since canvas points have a z of 0.
        world[0] = Vec4(view.right * glm::length(Vec3(world[0])), 0.f);
        world[1] = Vec4(view.up * glm::length(Vec3(world[1])), 0.f);
    }
    world[3] += Vec4(Normalized(view.position - Vec3(world[3])) * canvas.Lift(), 0.f);
    return world;
}

std::optional<PictureRegion> PictureOf(const Graphic& graphic) {
    if (const Sprite* sprite = graphic.MainSprite()) return sprite->Region();
    if (Texture* texture = graphic.MainTexture()) return PictureRegion{texture};
    return std::nullopt;
}

}  // namespace

// Since `fill` may run twice, it must add the same things both times and rely on nothing that its
// first run left in the batch.
void Painter::FillBatch(const auto& fill) {
    const int generation = Global<GlyphAtlas>().Generation();
    batch.Clear();
    fill();
    if (generation == Global<GlyphAtlas>().Generation()) return;
    batch.Clear();
    fill();
}

void Painter::PaintScreen(std::span<const Ref<Canvas>> canvases, Vec2 screen) {
    FillBatch([&] {
        for (const Ref<Canvas>& canvas : canvases) AddTree(canvas->Object(), {});
        AddImmediateLabels(screen.y);
    });
    // Maps pixels to the range from -1 to 1: on a screen 1920 wide, x = 960 lands at 0.
    batch.Draw(Compose({-1.f, -1.f, 0.f}, Quat(1, 0, 0, 0), Vec3(2.f / screen, 1.f)), Gl::Depth::Off);
}

void Painter::PaintWorld(std::span<const Ref<Canvas>> canvases, const View& view) {
    const Frustum frustum(view.viewProjection);
    sightings.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!view.Sees(canvas->Object().Layer()) || !IsInSight(*canvas, frustum)) continue;
        // The view's position isn't subtracted. That would shift all distances by the same amount
        // and leave their order unchanged.
        sightings.push_back({canvas, canvas->SortingOrder(), glm::dot(canvas->Object().Position(), view.forward)});
    }
    // Lower sorting orders come first and, within one order, the farthest canvas, so nearer ones
    // blend over it.
    std::ranges::sort(sightings, {}, [](const Sighting& seen) { return std::pair(seen.order, -seen.distance); });

    FillBatch([&] {
        for (const Sighting& seen : sightings) {
            Object& root = seen.canvas->Object();
            // Contents are measured with the canvas's real matrix and then placed with the turned
            // and lifted one, so clips and bounds don't depend on the view.
            AddTree(root, {.worldToCanvas = glm::inverse(root.WorldMatrix()),
                           .canvasToWorld = PlaceInWorld(*seen.canvas, view)});
        }
    });
    batch.Draw(view.viewProjection, Gl::Depth::Test);
}

void Painter::AddTree(Object& object, Inherited inherited) {
    if (!object.IsActive()) return;
    // Looks the canvas up whether or not it is enabled, because a disabled one hides its whole
    // subtree.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return;
    if (const auto* group = FindEnabled<CanvasGroup>(object)) inherited.alpha *= group->Alpha();
    if (inherited.alpha <= 0.f || IsFlattened(object.WorldMatrix())) return;

    // Captures `inherited` by reference, so calls made after a control has scaled worldToCanvas
    // include that scale.
    const auto bounds = [&](const Rect& area) {
        return BoundsOf(area, inherited.worldToCanvas * object.WorldMatrix());
    };
    if (const auto* control = FindEnabled<Control>(object)) {
        const Vec2 center = bounds(control->Rectangle().Area()).Center();
        inherited.worldToCanvas = ScalingAbout(center, control->DrawnScale()) * inherited.worldToCanvas;
        inherited.greyness = std::max(inherited.greyness, control->DrawnGreyness());
    }

    auto* graphic = FindEnabled<Graphic>(object);
    const auto* mask = graphic ? FindEnabled<StencilMask>(object) : nullptr;
    if (graphic && (!mask || mask->ShowsGraphic())) {
        // Outside needs a depth above 0. Without a mask every count is 0, and a test for "not 0"
        // would hide the graphic altogether.
        const bool inverted = graphic->StencilComp() == StencilComparison::NotEqual;
        const int depth = graphic->Maskable() ? inherited.maskDepth : 0;
        AddGraphic(*graphic, inherited,
                   {inverted && depth > 0 ? StencilUse::Mode::Outside : StencilUse::Mode::Inside, depth});
    }
    if (!mask && object.Children().empty()) return;

    Inherited below = inherited;
    if (const auto* rectMask = FindEnabled<RectMask>(object)) {
        const Rect window = bounds(rectMask->Window());
        // The window narrows the clip for the children only; the object's own graphic was added
        // with the inherited clip.
        below.clip = inherited.clip ? Intersection(*inherited.clip, window) : window;
    }
    // From depth 0, the mask enters at 0, the children are tested against 1, and the mask leaves
    // at 1. Both mask passes use `inherited`, so they cover the same pixels and the count returns
    // to what it was.
    if (mask) AddGraphic(*graphic, inherited, {StencilUse::Mode::Enter, below.maskDepth++});
    for (const auto& child : object.Children()) AddTree(*child, below);
    if (mask) AddGraphic(*graphic, inherited, {StencilUse::Mode::Leave, below.maskDepth});
}

void Painter::AddGraphic(Graphic& graphic, const Inherited& inherited, StencilUse stencil) {
    const Rect area = graphic.Rectangle().Area();
    Brush brush{.toCanvas = inherited.worldToCanvas * graphic.Object().WorldMatrix(),
                .canvasToWorld = inherited.canvasToWorld,
                .clip = graphic.Maskable() ? inherited.clip : std::nullopt,
                .tint = Colors::White.WithAlpha(inherited.alpha),
                .greyness = inherited.greyness,
                .stencil = stencil};
    // Effects may draw past the rectangle, so it is widened before the graphic is dropped as
    // outside the clip.
    const Rect reach = Rect::FromCorners(area.Min() - ClipOverhang, area.Max() + ClipOverhang);
    if (brush.clip && !brush.clip->Overlaps(BoundsOf(reach, brush.toCanvas))) return;

    if (const UIMaterial* material = graphic.Material().Get()) {
        brush.tint = brush.tint * material->tint;
        brush.additive = material->additive;
    }
    Guarded(graphic.Object().Name(), [&] {
        brush.picture = PictureOf(graphic);
        batch.Add(graphic.Mesh(), brush);
    });
}

void Painter::AddImmediateLabels(float screenHeight) {
    immediateMesh.Clear();
    for (const ImmediateLabel& label : Global<ImmediateLabels>().Collect()) {
        // Flips from top-down to bottom-up: on a screen 1080 high, a label at y = 10 with a height
        // of 20 gets y = 1050.
        const Rect area{label.area.x, screenHeight - label.area.Max().y, label.area.width, label.area.height};
        const Typesetting setting{
            .size = label.fontSize, .minSize = label.fontSize, .alignment = PointOf(label.alignment)};
        AddText(immediateMesh, Paragraph(label.text, {}, false).Set(setting, area), {.color = label.color});
    }
    batch.Add(immediateMesh, {});
}

}  // namespace Engine
