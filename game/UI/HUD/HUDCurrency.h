#pragma once

#include <string_view>

#include "game/Common/CurrencyType.h"
#include "game/UI/Widgets.h"

/// The counter of money or gems. In development builds a tap adds some.
class HUDCurrency : public Engine::Component {
public:
    void UpdateText(std::string_view formattedAmount);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDevelopmentTap();
    void Adjust(int amount);

    Engine::Ref<Engine::Label> text;
    CurrencyType type = CurrencyType::Money;
    ENGINE_FIELDS(HUDCurrency, Component, text, type)
};
