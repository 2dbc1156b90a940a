#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Scene/Component.h"
#include "floor/Scripts/Core/Upgrade.h"

namespace Engine {
class Button;
class Graphic;
class Label;
}  // namespace Engine

namespace Pebblewick::Tinderfall {

/// One row of the upgrade screen. It is brought up to date when it is shown and after every purchase.
class UpgradeHandler : public Engine::Component {
public:
    void UpdateHandler();

private:
    void OnEnable() override { UpdateHandler(); }
    void OnFirstFrame() override;

    void Buy();

    Upgrade upgradeType = Upgrade::EmployeeSpeed;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Label> priceLabel;
    std::vector<Engine::Ref<Engine::Graphic>> indicators;  // one to a level
    Engine::Color activeColor{1, 0.5f, 0.25f, 1};
    ENGINE_FIELDS(UpgradeHandler, Component, upgradeType, upgradeButton, priceLabel, indicators, activeColor)
};

}  // namespace Pebblewick::Tinderfall
