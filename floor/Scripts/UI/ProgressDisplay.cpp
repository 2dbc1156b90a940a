/*
 * Turns each OnUnlock event of the restaurant manager into a fill, a colour and a percentage,
 * listening only while enabled.
 */
#include "floor/Scripts/UI/ProgressDisplay.h"

#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "framework/UI/NineSliceFillImage.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(ProgressDisplay)

void ProgressDisplay::OnCreate() {
    fill = Object().GetComponentInChildren<NineSliceFillImage>();
    text = Object().GetComponentInChildren<Label>();
}

void ProgressDisplay::OnEnable() {
    RestaurantManager::Instance()->OnUnlock.Subscribe(this, &ProgressDisplay::UpdateProgress);
}

void ProgressDisplay::OnDisable() {
    // The manager may already be gone when this is disabled, as when a scene closes.
    if (const auto& floor = RestaurantManager::Instance()) floor->OnUnlock.Unsubscribe(this);
}

void ProgressDisplay::UpdateProgress(float progress) {
    fill->SetColor(ColorAt(progress));
    fill->SetFillAmount(progress);
    text->SetText(Text::Format("PROGRESS {0:0.##}%", progress * 100));
}

Color ProgressDisplay::ColorAt(float progress) const {
    if (progressGradient.empty()) return Colors::White;
    // With three colours, 0.75 gives place 1.5, halfway from the second to the third. At 1 the
    // place is 2 and both indices are 2, so clamping keeps them inside the list.
    const float place = Clamp01(progress) * static_cast<float>(progressGradient.size() - 1);
    return Lerp(progressGradient[FloorToInt(place)], progressGradient[CeilToInt(place)], Repeat(place, 1));
}

}  // namespace Pebblewick::Tinderfall
