/*
 * Finds the object under a screen point by searching the canvases from last to first and each tree
 * depth first. Children are tried from last to first and before their parent, so the first hit
 * ends the search. Each level passes its children a copy of the probe, which is how a mask affects
 * what is below it but not its siblings.
 */
#include "engine/UI/Pointer/HitTest.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Canvases.h"
#include "engine/UI/Enabled.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Pointer/PointerHandlers.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/StencilMask.h"

namespace Engine {

namespace {

/// A touch, and whether it has got through the masks above an object.
struct Probe {
    Vec2 point;
    bool inClip = true;
    // Empty while there is no stencil mask above.
    std::optional<bool> inStencil;
};

bool Covers(const UIRect& rectangle, const Rect& area, Vec2 point) {
    const std::optional<Vec2> local = rectangle.ScreenToLocal(point);
    return local && area.Contains(*local);
}

bool IsTarget(const Object& object, const Graphic* graphic) {
    bool target = graphic && graphic->HitTarget();
    // A handler makes the object a target even if its graphic is not one.
    ForEachEnabled<PointerHandler>(object, [&](const PointerHandler& handler) { target |= handler.TakesTouches(); });
    return target;
}

bool IsHit(const Object& object, const UIRect& rectangle, const Probe& probe) {
    if (!Covers(rectangle, rectangle.Area(), probe.point)) return false;
    const auto* graphic = FindEnabled<Graphic>(object);
    if (!IsTarget(object, graphic)) return false;

    // A graphic with another comparison shows outside the stencil, so it needs `inStencil` to be
    // false. With no mask above, the fallback makes either kind pass.
    const bool showsInside = !graphic || graphic->StencilComp() == StencilComparison::Equal;
    const bool shows = probe.inClip && probe.inStencil.value_or(showsInside) == showsInside;
    if (!graphic) return shows;
    // A graphic that is not maskable ignores both masks. Covers has already found a local point,
    // so there is one to dereference.
    return (shows || !graphic->Maskable()) && graphic->IsHitAt(*rectangle.ScreenToLocal(probe.point));
}

Object* FindIn(Object& object, const Probe& probe) {
    // Each of these three checks shuts out the whole subtree, not just the object.
    if (!object.IsActive()) return nullptr;
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return nullptr;
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->BlocksTouches()) return nullptr;

    const auto* rectangle = object.GetComponent<UIRect>();
    Probe below = probe;
    if (const auto* mask = FindEnabled<RectMask>(object)) {
        // Goes into the children's probe alone: the mask's own object is still tested against the
        // masks above it.
        below.inClip &= Covers(mask->Rectangle(), mask->Window(), probe.point);
    }
    if (rectangle && FindEnabled<StencilMask>(object)) {
        // Nested masks must all contain the point. The mask's rectangle is tested here, not the
        // shape of its graphic.
        below.inStencil = probe.inStencil.value_or(true) && Covers(*rectangle, rectangle->Area(), probe.point);
    }
    for (std::size_t i = object.Children().size(); i-- > 0;) {
        if (Object* hit = FindIn(*object.Children()[i], below)) return hit;
    }
    return rectangle && IsHit(object, *rectangle, probe) ? &object : nullptr;
}

}  // namespace

Object* HitTest(Vec2 point) {
    const std::vector<Ref<Canvas>>& canvases = Global<Canvases>().OnScreen();
    Object* hit = nullptr;
    for (std::size_t i = canvases.size(); !hit && i-- > 0;) {
        Guarded("a hit test", [&] { hit = FindIn(canvases[i]->Object(), {.point = point}); });
    }
    return hit;
}

}  // namespace Engine
