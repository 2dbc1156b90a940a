#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Sprite.h"

namespace Pebblewick::Tinderfall {

class UpgradeableMesh;

/// A thing in the floor's chain. It is hidden until its first step is bought, and each later step raises its level.
class Unlockable : public Engine::Component {
public:
    virtual void Unlock(bool animate);
    int UnlockLevel() const { return unlockLevel; }

    /// Where the pad stands while it sells this, and what it shows.
    Engine::Vec3 GetBuyingPoint() const { return Object().PointToWorld(buyingPoint); }
    const Engine::Asset<Engine::Sprite>& NextIcon() const { return unlockLevel > 0 ? upgradeIcon : icon; }

protected:
    /// An override calls this.
    void OnCreate() override;
    /// Works its numbers out anew, on every unlock and after every upgrade.
    virtual void UpdateStats() {}

private:
    void Appear();

    Engine::Vec3 buyingPoint{0};
    Engine::Vec3 punchScale{0.1f, 0.2f, 0.1f};
    Engine::Asset<Engine::Sprite> icon;
    Engine::Asset<Engine::Sprite> upgradeIcon;
    Engine::Ref<Engine::Object> lot;  // may be unset; a child that stands in its place until it is bought
    ENGINE_FIELDS(Unlockable, Component, buyingPoint, punchScale, icon, upgradeIcon, lot)

    int unlockLevel = 0;
    std::vector<Engine::Ref<UpgradeableMesh>> upgradeableMeshes;
};

}  // namespace Pebblewick::Tinderfall
