#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

/// The icon that a pad shows for a step.
enum class UnlockIconType { Building, Employee, Default, Money };
ENGINE_ENUM(UnlockIconType, Building, Employee, Default, Money)

/// Something that a chain sells: hidden until it is bought or, if it is an obstacle, shown until then. Put it first
/// among its object's components, so that the others are created only with the purchase.
class Unlockable : public Engine::Component {
public:
    /// From this level on, a station has its own employee.
    static constexpr int StaffedLevel = 2;

    /// How often it has been bought.
    int Level() const { return level; }
    UnlockIconType Type() const { return type; }
    /// Whether the camera shows its pad when its turn comes.
    bool IsShowingTarget() const { return isShowingTarget; }

    void Unlock(bool playAnimation);
    /// Where its pad stands. Asking also dresses the place as the chain's next step.
    Engine::Vec3 GetBuyingPoint();

    Engine::Event<> OnLevelUp;

private:
    void OnCreate() override;
    void SwitchTargets(bool bought) const;
    void SwitchCompanions(bool bought) const;
    void Punch() const;

    Engine::Vec3 buyingPoint{0};  // turned with the object, but not scaled
    bool isDestroyedOnUnlock = false;
    // The opposite of the object itself, but switched as soon as its turn comes.
    Engine::Ref<Engine::Object> TargetToActivateOnDestoyed;
    Engine::Ref<Engine::Object> TargetToActivateOnDestoyed2;
    Engine::Ref<Engine::Object> ActivateWhenTargetedObject;  // shown while it waits for its first purchase
    bool isShowingTarget = false;
    std::vector<Engine::Ref<Engine::Object>> activateControlList;  // shown with the object
    std::vector<Engine::Ref<Engine::Object>> unlockChangeObject;   // shown in its place
    Engine::Vec3 punchScale{0.1f, 0.2f, 0.1f};
    std::vector<Engine::Ref<Engine::Object>> punchAnimationMeshList;
    UnlockIconType type = UnlockIconType::Building;
    ENGINE_FIELDS(Unlockable, Component, buyingPoint, isDestroyedOnUnlock, TargetToActivateOnDestoyed,
                  TargetToActivateOnDestoyed2, ActivateWhenTargetedObject, isShowingTarget, activateControlList,
                  unlockChangeObject, punchScale, punchAnimationMeshList, type)

    int level = 0;
    bool isBought = false;
};
