/*
 * Places the element over its target in each late frame, and also at once when a target is set or
 * the element is shown, so that it does not first appear at an old place.
 */
#include "game/UI/HUD/HUDBase.h"

using namespace Engine;

ENGINE_COMPONENT(HUDBase)

HUDBase& HUDBase::SetTarget(Ref<Engine::Object> value) {
    target = value;
    Follow();
    return *this;
}

HUDBase& HUDBase::SetTarget(Ref<Engine::Object> value, Vec3 offset) {
    // Comes first, because setting the target places the element at once with the current offset.
    SetOffset(offset);
    return SetTarget(value);
}

void HUDBase::Show() {
    Object().SetActive(true);
    Follow();
}

void HUDBase::Follow() {
    if (target) anchor.Place(Object(), target->Position() + displayOffset);
}
