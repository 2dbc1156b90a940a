/*
 * Hides the model for as many seconds as the object's sibling index, then sends it along the
 * waypoints. Each finished trip puts it back where that trip began and starts the next.
 */
#include "floor/Scripts/Animations/TravelingObject.h"

#include "engine/Animation/Tween.h"
#include "engine/Render/ModelRenderer.h"
#include "floor/Scripts/Core/Waypoints.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(TravelingObject)

void TravelingObject::OnFirstFrame() {
    RequireComponent<ModelRenderer>().SetEnabled(false);
    Tweens::After(this, static_cast<float>(Object().SiblingIndex()), [this] {
        RequireComponent<ModelRenderer>().SetEnabled(true);
        Travel();
    });
}

void TravelingObject::Travel() {
    constexpr float TripTime = 5;
    // Runs beside the trip and starts 2.5 of its 5 seconds in.
    Tweens::Spin(Object(), {360, 0, 0}, 0.3f).SetDelay(TripTime / 2);
    Tweens::MoveAlong(Object(), waypoints->GetPoints(), TripTime)
        .SetEase(Ease::Linear)
        .OnComplete([this, start = Object().Position()] {
            Object().SetPosition(start);
            Travel();
        });
}

}  // namespace Pebblewick::Tinderfall
