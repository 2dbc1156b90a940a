#pragma once

#include "engine/Scene/Component.h"
#include "game/Common/CurrencyType.h"

/// A bill or a gem, on a pile or in flight.
class CurrencyObject : public Engine::Component {
public:
    CurrencyType Type() const { return type; }

private:
    CurrencyType type = CurrencyType::Money;
    ENGINE_FIELDS(CurrencyObject, Component, type)
};
