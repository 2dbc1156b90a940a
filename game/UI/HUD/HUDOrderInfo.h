#pragma once

#include "game/UI/HUD/ScreenAnchor.h"
#include "game/UI/Widgets.h"

/// A bubble with the amount that someone has ordered.
class HUDOrderInfo : public Engine::Component {
public:
    Engine::Ref<Engine::Label> VegetableCount;

    void ShowInfo(Engine::Ref<Engine::Object> orderer, int amount);
    /// Gives the bubble back to the UI manager.
    void HideInfo();

private:
    void OnLateFrame() override;

    Engine::Vec3 displayOffset{0.f, 2.5f, 0.f};
    ENGINE_FIELDS(HUDOrderInfo, Component, VegetableCount, displayOffset)

    Engine::Ref<Engine::Object> target;
    ScreenAnchor anchor;
};
