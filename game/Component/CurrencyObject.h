#pragma once

#include "engine/Scene/Component.h"
#include "game/Common/CurrencyType.h"

/// A bill or a gem, on a pile or in flight.
class CurrencyObject : public Engine::Component {
public:
    // The flight between the player and a pile or pad, whose one end lies `Lift` above the player's feet.
    static constexpr float Lift = 2;
    static constexpr float JumpHeight = 3;
    static constexpr float JumpTime = 0.5f;

    CurrencyType Type() const { return type; }

private:
    CurrencyType type = CurrencyType::Money;
    ENGINE_FIELDS(CurrencyObject, Component, type)
};
