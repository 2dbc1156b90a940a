#pragma once

#include <array>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Core/Rect.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// The part of the parent's rectangle that a rectangle is tied to, in fractions of it. Content writes
/// [minX, minY, maxX, maxY], the name of an Alignment, "Fill", or a strip: "TopEdge", "BottomEdge", "LeftEdge",
/// "RightEdge", "Across" or "Upright".
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

template <>
struct Codec<Anchors> {
    static void Read(const FieldReader& in, Anchors& anchors);
};

/// Gives an object a rectangle that follows its parent's. The object's own position is the pivot, so moving,
/// turning and scaling the object is all it takes to move the rectangle. On a screen canvas, world positions are
/// screen pixels. In content, the object's "at" counts from the anchor.
class UIRect : public Component {
public:
    /// Raised when the size has changed, after the children have followed.
    Event<> OnResized;

    /// An object without a rectangle is given one that fills its parent's.
    static UIRect& Of(Engine::Object& object);

    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchor.min, max); }
    /// Like the pivot's setter, keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// Of the pivot, from the same fraction of the anchors' rectangle.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond that of the anchors' rectangle.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    /// Of the bottom left and top right corners, each from its anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    void SetSize(Vec2 value);
    /// In the object's own space.
    Rect Area() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Where a pixel of a screen canvas lies in the object's own space; nothing while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    /// The middle of the rectangle on a screen canvas, in pixels.
    Vec2 ScreenCenter() const;

private:
    void OnCreate() override { CatchUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { CatchUp(); }

    UIRect* ParentRect() const;
    /// An inactive object gets no hooks, so every accessor first catches up with a parent that is new to it.
    void CatchUp() const;
    /// Works out the size, moves the object along with its anchor, and lets the children follow.
    void Refresh();
    void Resolve();

    Anchors anchor;
    Vec2 pivot{0.5f};
    Vec2 size{0.f};    ///< The size delta.
    Vec4 inset{0.f};   ///< Left, bottom, right and top margins; folded into position and size on first use.
    Vec2 origin{0.f};  ///< Where the anchored position counts from. A field so that copies keep their place.
    ENGINE_FIELDS(UIRect, Component, anchor, pivot, size, inset, origin)

    std::optional<Rect> area;
    Ref<Engine::Object> parent;  ///< The one that `origin` lies in.
};

}  // namespace Engine
