#include "game/Unlockable/Unlockable.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Log.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(Unlockable)

namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void Unlockable::OnCreate() {
    // Under a parent that was hidden, the purchase can come before the creation.
    Object().SetActive(isBought != isDestroyedOnUnlock);
    SwitchTargets(isBought);
    SwitchCompanions(isBought);
}

void Unlockable::Unlock(bool playAnimation) {
    isBought = true;
    Object().SetActive(!isDestroyedOnUnlock);
    SwitchTargets(true);
    SetActive(ActivateWhenTargetedObject, false);
    ++level;
    OnLevelUp.Raise();
    for (const auto& object : activateControlList) {
        if (!object) Log::Error("activateControlList 비어있는 항목 있음");
    }
    SwitchCompanions(true);
    if (!playAnimation) return;
    Punch();
    SoundManager::Instance()->PlaySoundUI("unlock");
}

Vec3 Unlockable::GetBuyingPoint() {
    SwitchTargets(true);
    if (level == 0) SetActive(ActivateWhenTargetedObject, true);
    return Object().Position() + Object().Rotation() * buyingPoint;
}

void Unlockable::SwitchTargets(bool bought) const {
    SetActive(TargetToActivateOnDestoyed, bought == isDestroyedOnUnlock);
    SetActive(TargetToActivateOnDestoyed2, bought == isDestroyedOnUnlock);
}

void Unlockable::SwitchCompanions(bool bought) const {
    for (const auto& object : activateControlList) SetActive(object, Object().IsActiveInScene());
    for (const auto& object : unlockChangeObject) SetActive(object, bought == isDestroyedOnUnlock);
}

void Unlockable::Punch() const {
    for (const auto& part : punchAnimationMeshList) {
        if (part) Tweens::PunchScale(*part, punchScale, 0.3f);
    }
}
