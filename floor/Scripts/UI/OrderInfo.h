#pragma once

#include "engine/Scene/Component.h"
#include "game/UI/HUD/ScreenAnchor.h"

namespace Engine {
class Label;
}

namespace Pebblewick::Tinderfall {

/// The bubble over whoever is being served.
class OrderInfo : public Engine::Component {
public:
    /// With nothing left to order it asks for a seat.
    void ShowInfo(Engine::Object& over, int amount);
    void HideInfo();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Object> iconImage;
    Engine::Ref<Engine::Label> amountText;
    Engine::Vec3 displayOffset{0, 2.5f, 0};
    ENGINE_FIELDS(OrderInfo, Component, iconImage, amountText, displayOffset)

    Engine::Ref<Engine::Object> displayer;
    ScreenAnchor anchor;
};

}  // namespace Pebblewick::Tinderfall
