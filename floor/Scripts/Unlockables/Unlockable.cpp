/*
 * Takes a purchasable object from hidden to level 1 and on through its upgrades. Unlock raises the
 * level first, then changes what is seen, then calls UpdateStats, which derived classes use to
 * work out their figures.
 */
#include "floor/Scripts/Unlockables/Unlockable.h"

#include "engine/Animation/Tween.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Unlockables/UpgradeableMesh.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Unlockable)

void Unlockable::OnCreate() {
    upgradeableMeshes = Object().GetComponentsInChildren<UpgradeableMesh>(Search::IncludeInactive);
    // The lot moves out to the parent so that it does not vanish with this object on the next
    // line.
    if (lot) lot->SetParent(Object().Parent());
    Object().SetActive(false);
}

void Unlockable::Appear() {
    if (lot) lot->SetActive(false);
    Object().SetActive(true);
    // Subscribed once, at level 1, so later global upgrades also refresh the figures.
    RestaurantManager::Instance()->OnUpgrade.Subscribe(this, &Unlockable::UpdateStats);
}

void Unlockable::Unlock(bool animate) {
    if (++unlockLevel == 1) {
        Appear();
    } else {
        for (const auto& mesh : upgradeableMeshes) mesh->ApplyUpgrade(unlockLevel);
    }
    UpdateStats();
    if (!animate) return;
    for (const auto& mesh : upgradeableMeshes) {
        Engine::Object& shape = mesh->Object();
        // The scale is set back to exactly 1 when the punch ends, so repeated upgrades cannot
        // leave a drift.
        Tweens::PunchScale(shape, punchScale, 0.3f).OnComplete([&shape] { shape.SetLocalScale(Vec3(1)); });
    }
}

}  // namespace Pebblewick::Tinderfall
