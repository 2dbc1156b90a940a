/*
 * Sizes pictures, mirrors raw images, lets go of assets and cuts windows into masks. Fitting a
 * picture runs along one path: its native size is read, CalcMinSize or CalcMaxSize scales it in
 * place by one factor for both axes, and SetSize writes it to the rectangle. A fill preset becomes
 * a pivot and a ratio, which SetPadding turns into the mask's padding. The preset tables are
 * indexed by enum value, so their order must follow the enums in the header.
 */
#include "framework/Util/Extensions/UIBehaviourExtensions.h"

#include "engine/Render/Texture.h"
#include "framework/Util/Extensions/VectorExtensions.h"

namespace Quillbarn::Util::UIBehaviourExtensions {

using namespace Engine;

namespace {

constexpr Rect UVNormal{0, 0, 1, 1};
// A flipped axis starts at 1 and runs back by 1, so the picture is read from its far edge.
constexpr Rect UVFlipX{1, 0, -1, 1};
constexpr Rect UVFlipY{0, 1, 1, -1};
constexpr Rect UVFlipXY{1, 1, -1, -1};

/// Where the window lies on each axis; an axis without a place is not cut.
struct Window {
    std::optional<float> x;
    std::optional<float> y;
};

/// By FillOrigin.
constexpr std::array<Window, 15> Windows{{
    {0, {}},
    {{}, 1},
    {1, {}},
    {{}, 0},
    {0.5f, {}},
    {{}, 0.5f},
    {0.5f, 0.5f},
    {0, 1},
    {0, 0.5f},
    {0, 0},
    {0.5f, 1},
    {0.5f, 0},
    {1, 1},
    {1, 0.5f},
    {1, 0},
}};

std::optional<Vec2> GetNativeSize(const Image& src) {
    const Sprite* sprite = src.MainSprite();
    return sprite ? std::optional(sprite->Size()) : std::nullopt;
}

std::optional<Vec2> GetNativeSize(const RawImage& src) {
    if (!src.Texture()) return std::nullopt;
    // Only the part inside the UV rect counts: a width of 0.5 on a texture 256 wide gives 128.
    const Vec2 size = Vec2(src.Texture()->Size()) * src.UvRect().Size();
    return Vec2(RoundToInt(size.x), RoundToInt(size.y));
}

void SetSize(Graphic& src, Vec2 size) {
    UIRect& rectangle = src.Rectangle();
    // With both anchors on one point the size delta is the size itself, not a difference from the
    // anchors' distance.
    rectangle.SetAnchorMax(rectangle.AnchorMin());
    rectangle.SetSizeDelta(size);
    src.SetAllDirty();
}

void SetNativeSize(auto* src, void (*fit)(Vec2, Vec2&), Vec2 box) {
    std::optional<Vec2> size = src ? GetNativeSize(*src) : std::nullopt;
    // Without a sprite or texture there is nothing to fit, and the rectangle keeps its size.
    if (!size) return;
    fit(box, *size);
    SetSize(*src, *size);
}

void SetLayoutSize(Graphic* src, float LayoutSizes::* kind, bool horizontal, bool vertical) {
    // The cast also turns a null `src` into null, so one test covers a missing graphic and one
    // without layout sizes.
    auto* source = dynamic_cast<LayoutSource*>(src);
    if (!source) return;
    Vec2 delta = src->Rectangle().SizeDelta();
    if (horizontal) delta.x = source->Measure(0).*kind;
    if (vertical) delta.y = source->Measure(1).*kind;
    src->Rectangle().SetSizeDelta(delta);
}

// The hidden part of each axis is split by the pivot. At width 200, ratio 0.25 and pivot 0.5, 150
// is hidden, 75 on either side; pivot 0 puts all 150 on the far side.
Vec4 GetPadding(const RectMask& src, Vec2 pivot, Vec2 ratio) {
    const Vec2 share = VectorExtensions::Clamp01(pivot);
    const Vec2 hidden = (1.f - VectorExtensions::Clamp01(ratio)) * src.Rectangle().Size();
    return {share * hidden, (1.f - share) * hidden};
}

}  // namespace

void ClearAsset(Label* src, bool fontOnly) {
    if (!src) return;
    src->SetFont({});
    if (!fontOnly) src->SetMaterial(nullptr);
}

void ClearAsset(Image* src, bool spriteOnly) {
    if (!src) return;
    src->SetSprite(nullptr);
    src->SetOverrideSprite(nullptr);
    if (!spriteOnly) src->SetMaterial(nullptr);
}

void ClearAsset(RawImage* src, bool textureOnly) {
    if (!src) return;
    src->SetTexture(nullptr);
    if (!textureOnly) src->SetMaterial(nullptr);
}

void SetNativeOrMinSize(Image* src, Vec2 size) {
    SetNativeSize(src, CalcMinSize, size);
}

void SetNativeOrMinSize(RawImage* src, Vec2 size) {
    SetNativeSize(src, CalcMinSize, size);
}

void SetNativeOrMaxSize(Image* src, Vec2 size) {
    SetNativeSize(src, CalcMaxSize, size);
}

void SetNativeOrMaxSize(RawImage* src, Vec2 size) {
    SetNativeSize(src, CalcMaxSize, size);
}

void CalcMinSize(Vec2 min, Vec2& value) {
    min = glm::max(min, 0.f);
    // The larger factor covers both sides: (50, 200) for a minimum of (100, 100) doubles to (100,
    // 400). A value without area has no proportions to keep and becomes the minimum.
    value = value.x > 0 && value.y > 0 ? value * std::max({1.f, min.x / value.x, min.y / value.y}) : min;
}

void CalcMaxSize(Vec2 max, Vec2& value) {
    // Tested before the divisions; a side of 0 or less in either size gives (0, 0). Otherwise
    // (200, 50) within (100, 100) halves to (100, 25).
    const bool hasArea = std::min({max.x, max.y, value.x, value.y}) > 0;
    value = hasArea ? value * std::min({1.f, max.x / value.x, max.y / value.y}) : Vec2(0);
}

void SetMinSize(Graphic* src, bool horizontal, bool vertical) {
    SetLayoutSize(src, &LayoutSizes::min, horizontal, vertical);
}

void SetPreferredSize(Graphic* src, bool horizontal, bool vertical) {
    SetLayoutSize(src, &LayoutSizes::preferred, horizontal, vertical);
}

void SetFlexibleSize(Graphic* src, bool horizontal, bool vertical) {
    SetLayoutSize(src, &LayoutSizes::flexible, horizontal, vertical);
}

void SetUV(RawImage* src, UVType type) {
    if (src) src->SetUvRect(std::array{UVNormal, UVFlipX, UVFlipY, UVFlipXY}.at(static_cast<size_t>(type)));
}

void SetFill(RectMask* src, FillOrigin type, float ratio, Vec2 scale) {
    const auto& [x, y] = Windows.at(static_cast<size_t>(type));
    // An axis without a place gets ratio 1, which hides nothing, so its pivot of 0 has no effect.
    SetPadding(src, {x.value_or(0), y.value_or(0)}, {x ? ratio : 1, y ? ratio : 1}, scale);
}

void SetPadding(RectMask* src, Vec2 pivot, Vec2 ratio, Vec2 scale) {
    if (src) src->SetPadding(GetPadding(*src, pivot, ratio) * Vec4(scale, scale));
}

}  // namespace Quillbarn::Util::UIBehaviourExtensions
