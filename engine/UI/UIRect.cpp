/*
 * Works out a rectangle from its parent's area, its anchors, pivot and size delta, and caches it
 * in `area`. Reading position, size or area goes through CatchUp, which refreshes when nothing is
 * cached or the parent has changed. The setters of anchors, pivot and size delta catch up before
 * they change a field, so that pending margins and a new parent are settled under the old values.
 * Refresh lets Resolve do the sums, then passes a changed area down to the child rectangles before
 * it reports a new size.
 */
#include "engine/UI/UIRect.h"

#include <cmath>

#include "engine/UI/Alignment.h"
#include "engine/UI/Layout/Layout.h"

namespace Engine {

ENGINE_COMPONENT(UIRect)

namespace {

const std::pair<std::string_view, Anchors> Strips[] = {
    {"Fill", {{0, 0}, {1, 1}}},          {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},      {"RightEdge", {{1, 0}, {1, 1}}}, {"Across", {{0, 0.5f}, {1, 0.5f}}},
    {"Upright", {{0.5f, 0}, {0.5f, 1}}},
};

Anchors AnchorsNamed(const FieldReader& in) {
    if (const auto alignment = ParseEnum<Alignment>(in.Text())) return {PointOf(*alignment), PointOf(*alignment)};
    for (const auto& [name, anchors] : Strips) {
        if (name == in.Text()) return anchors;
    }
    in.Fail("there is no anchor named \"" + in.Text() + "\"");
}

void MoveTo(Object& object, Vec2 position) {
    const Vec3 wanted(position, object.LocalPosition().z);
    if (wanted != object.LocalPosition()) object.SetLocalPosition(wanted);
}

}  // namespace

void Codec<Anchors>::Read(const FieldReader& in, Anchors& anchors) {
    if (in.IsText()) {
        anchors = AnchorsNamed(in);
        return;
    }
    const auto corners = in.As<Vec4>();
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
}

UIRect& UIRect::Of(Engine::Object& object) {
    if (auto* existing = object.GetComponent<UIRect>()) return *existing;
    auto& added = object.AddComponent<UIRect>();
    added.SetAnchors(Vec2(0.f), Vec2(1.f));
    return added;
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    if (anchor.min == min && anchor.max == max) return;
    CatchUp();
    anchor = {min, max};
    Refresh();
}

// With stretched anchors the anchor point depends on the pivot: across a parent 100 wide, going
// from 0.5 to 0 moves the object 50 to the left, and without a size delta the edges stay put.
void UIRect::SetPivot(Vec2 value) {
    CatchUp();
    pivot = value;
    Refresh();
}

Vec2 UIRect::AnchoredPosition() const {
    CatchUp();
    return Vec2(Object().LocalPosition()) - origin;
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    CatchUp();
    // No refresh is needed, because the area is measured from the pivot and does not depend on
    // where the object is.
    MoveTo(Object(), origin + position);
}

Vec2 UIRect::SizeDelta() const {
    CatchUp();
    return size;
}

void UIRect::SetSizeDelta(Vec2 delta) {
    if (SizeDelta() == delta) return;
    size = delta;
    Refresh();
}

Vec2 UIRect::OffsetMin() const {
    // At position 10, size delta 100 and pivot 0.25 the offsets are -15 and 85; SetOffsets turns
    // them back into -15 + 100 * 0.25 = 10.
    return AnchoredPosition() - SizeDelta() * pivot;
}

Vec2 UIRect::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.f - pivot);
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * pivot);
    SetSizeDelta(max - min);
}

Vec2 UIRect::Size() const {
    return Area().Size();
}

void UIRect::SetSize(Vec2 value) {
    if (value == Size()) return;
    const UIRect* parentRect = ParentRect();
    // Takes off what the anchors already give: in a parent 200 wide with anchors 0 to 0.5, a size
    // of 150 needs a delta of 50.
    SetSizeDelta(parentRect ? value - parentRect->Size() * (anchor.max - anchor.min) : value);
}

Rect UIRect::Area() const {
    CatchUp();
    return *area;
}

std::array<Vec3, 4> UIRect::WorldCorners() const {
    const Rect local = Area();
    const Mat4 world = Object().WorldMatrix();
    const auto at = [&](float x, float y) { return Vec3(world * Vec4(local.Min() + local.Size() * Vec2(x, y), 0, 1)); };
    return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 point) const {
    CatchUp();
    const Mat4 world = Object().WorldMatrix();
    // Inverts only the x and y part of the matrix. At a scale of 2 the determinant is 4, and an
    // offset of (10, 6) gives (20, 12) / 4 = (5, 3).
    const float determinant = world[0].x * world[1].y - world[1].x * world[0].y;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    const Vec2 offset = point - Vec2(world[3]);
    return Vec2(offset.x * world[1].y - offset.y * world[1].x, offset.y * world[0].x - offset.x * world[0].y) /
           determinant;
}

Vec2 UIRect::ScreenCenter() const {
    const std::array<Vec3, 4> corners = WorldCorners();
    return Vec2(corners[0] + corners[2]) / 2.f;
}

void UIRect::OnEnable() {
    CatchUp();
    Layout::MarkDirty(Object());
}

void UIRect::OnDisable() {
    Layout::MarkDirty(Object());
}

// A bare object that only groups rectangles hands its parent's on.
UIRect* UIRect::ParentRect() const {
    Engine::Object* above = Object().Parent();
    return above && above->GetComponentInParents<UIRect>() ? &Of(*above) : nullptr;
}

void UIRect::CatchUp() const {
    if (!area || parent != Object().Parent()) const_cast<UIRect*>(this)->Refresh();
}

void UIRect::Resolve() {
    const UIRect* parentRect = ParentRect();
    // Asking for the parent's area may make the parent refresh this rectangle too, so the margins
    // are read only afterwards, when that pass has already cleared them.
    const Rect outer = parentRect ? parentRect->Area() : Rect{};
    const Vec2 lowInset(inset.x, inset.y);
    const Vec2 highInset(inset.z, inset.w);
    const Vec2 anchorPoint = outer.Min() + outer.Size() * glm::mix(anchor.min, anchor.max, pivot);
    // An object that comes from another parent stays where it was put; one that had none goes to its anchor.
    if (parent && parent != Object().Parent()) origin = anchorPoint;
    parent = Object().Parent();
    // With a parent from -100 to 100, anchors 0 to 1, pivot 0.5 and side margins of 10 and 30, an
    // object at 0 moves to -10 and the size delta becomes -40, so the edges lie at -90 and 70.
    MoveTo(Object(), Vec2(Object().LocalPosition()) + anchorPoint - origin + glm::mix(lowInset, -highInset, pivot));
    origin = anchorPoint;
    size -= lowInset + highInset;
    inset = Vec4(0.f);

    const Vec2 extent = outer.Size() * (anchor.max - anchor.min) + size;
    area = Rect{-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

void UIRect::Refresh() {
    const std::optional<Rect> before = area;
    Resolve();
    if (area == before) return;
    for (std::size_t i = 0; i < Object().Children().size(); ++i) {
        if (auto* child = Object().Children()[i]->GetComponent<UIRect>()) child->Refresh();
    }
    // A new pivot can shift the area without resizing it, which concerns the children but not the
    // layout or the listeners.
    if (before && before->Size() == area->Size()) return;
    Layout::MarkDirty(Object());
    OnResized.Raise();
}

}  // namespace Engine
