#pragma once

#include <array>

#include "engine/Scene/Component.h"

/// Shows at most one of the player's tools.
class EquipmentHandler : public Engine::Component {
public:
    void HideAllEquipment();
    void ShowDefaultEquipment() { Switch(Default); }
    void ShowFishingRod() { Switch(FishingRod); }
    void ShowMixingTin() { Switch(MixingTin); }
    /// Shows the default tool, whichever is asked for, until the force ends; then the one from before comes back.
    void ForceShowDefaultEquipment();
    void EndForceShowDefaultEquipment();
    bool IsShakerShowing() const { return equipmentList[MixingTin]->IsActive(); }

private:
    enum Tool { Default, FishingRod, MixingTin, ToolCount };

    void Switch(Tool tool);
    void ShowOnly(Tool tool);

    std::array<Engine::Ref<Engine::Object>, ToolCount> equipmentList;
    ENGINE_FIELDS(EquipmentHandler, Component, equipmentList)

    Tool currentEquipmentIndex = Default;
    Tool previousEquipmentIndex = Default;
    bool forceShowDefaultEquipment = false;
};
