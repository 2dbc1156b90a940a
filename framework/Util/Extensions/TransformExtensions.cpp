/*
 * Turns objects towards a point about the vertical axis and places the anchors and pivots of UI
 * rectangles. The turning functions all rest on one heading calculation. The placing functions
 * look fractions up in two tables by the numeric value of the enumeration, so the order of the
 * tables and of PivotType and AnchorType must change together.
 */
#include "framework/Util/Extensions/TransformExtensions.h"

namespace Quillbarn::Util::TransformExtensions {

using namespace Engine;

namespace {

// Names give x first and then y: ZeroHalf is x = 0, y = 0.5.
constexpr Vec2 Zero{0, 0};
constexpr Vec2 ZeroHalf{0, 0.5f};
constexpr Vec2 ZeroOne{0, 1};
constexpr Vec2 HalfZero{0.5f, 0};
constexpr Vec2 Half{0.5f, 0.5f};
constexpr Vec2 HalfOne{0.5f, 1};
constexpr Vec2 OneZero{1, 0};
constexpr Vec2 OneHalf{1, 0.5f};
constexpr Vec2 One{1, 1};

/// By PivotType, and by the first nine of AnchorType.
constexpr std::array Points{ZeroOne, ZeroHalf, Zero, HalfOne, Half, HalfZero, One, OneHalf, OneZero};

/// The rest of AnchorType.
constexpr std::array<Anchors, 7> Stretches{{{Zero, ZeroOne},
                                            {HalfZero, HalfOne},
                                            {OneZero, One},
                                            {ZeroOne, One},
                                            {ZeroHalf, OneHalf},
                                            {Zero, OneZero},
                                            {Zero, One}}};

}  // namespace

float LookAngle_OnlyYAxis(const Object& object, Vec3 target) {
    // Only the difference of the positions counts, so the object's present rotation has no
    // influence.
    return HeadingOf(target - object.Position());
}

float LookAngle_OnlyYAxis(const Object& object, const Object& target) {
    return LookAngle_OnlyYAxis(object, target.Position());
}

void LookAt_OnlyYAxis(Object& object, Vec3 target) {
    // The rotation is built from the heading alone and replaces the old one, so any earlier tilt
    // is lost.
    object.SetRotation(FromHeading(LookAngle_OnlyYAxis(object, target)));
}

void LookAt_OnlyYAxis(Object& object, const Object& target) {
    LookAt_OnlyYAxis(object, target.Position());
}

// With the anchors on the parent's corners, size delta and position are offsets from the parent,
// so zero for both makes the rectangle cover it exactly.
void SetFullStretch(UIRect& rectangle) {
    SetAnchor(rectangle, AnchorType::FullStretch);
    rectangle.SetSizeDelta(Zero);
    rectangle.SetAnchoredPosition(Zero);
}

void SetAnchor(UIRect& rectangle, AnchorType type) {
    const auto index = static_cast<size_t>(type);
    // Values 0 to 8 put both anchors on one point. From 9 on, the value less 9 picks a stretch: 10
    // gives (0.5, 0) to (0.5, 1). Anything above 15 makes `at` throw std::out_of_range.
    const Anchors anchors =
        index < Points.size() ? Anchors{Points[index], Points[index]} : Stretches.at(index - Points.size());
    rectangle.SetAnchors(anchors.min, anchors.max);
}

// The corners become anchors directly, so the rectangle is given in fractions of the parent, not
// in pixels.
void SetAnchor(UIRect& rectangle, Rect rect) {
    rectangle.SetAnchors(rect.Min(), rect.Max());
}

void SetPivot(UIRect& rectangle, PivotType type) {
    // Only the nine points are valid here; a larger value throws std::out_of_range.
    rectangle.SetPivot(Points.at(static_cast<size_t>(type)));
}

}  // namespace Quillbarn::Util::TransformExtensions
