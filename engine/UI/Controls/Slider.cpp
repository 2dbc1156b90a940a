/*
 * Keeps a number inside its range and mirrors it in the handle and the fill. Presses and drags
 * both end in SetValue, which updates the display before it raises the event.
 */
#include "engine/UI/Controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/Image.h"

namespace Engine {

ENGINE_COMPONENT(Slider)

void Slider::SetValue(float wanted) {
    // Rounding comes before clamping, so an end that isn't whole can still be reached: with a
    // maximum of 2.5, 2.7 becomes 3 and then 2.5.
    if (wholeNumbers) wanted = std::nearbyint(wanted);
    wanted = wanted > minValue ? std::min(wanted, maxValue) : minValue;
    if (wanted == value) return;
    value = wanted;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !IsUsable()) return;
    const UIRect& track = UIRect::Of(*handle->Object().Parent());
    if (const std::optional<Vec2> point = track.ScreenToLocal(event.position)) {
        // On a track from -100 to 100, a point at 50 is a share of 0.75, or 7.5 in a range of 0 to
        // 10.
        SetValue(Lerp(minValue, maxValue, InverseLerp(track.Area().x, track.Area().Max().x, point->x)));
    }
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (!fill) return;
    if (auto* image = fill->GetComponent<Image>(); image && image->Fill() != ImageFill::None) {
        image->SetFillAmount(share);
    } else {
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    }
}

}  // namespace Engine
