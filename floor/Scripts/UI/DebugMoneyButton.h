#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Pebblewick::Tinderfall {

/// Presses the input button "DebugMoney". It shows only in a development build.
class DebugMoneyButton : public Engine::Component, public Engine::PressHandler {
public:
    static constexpr std::string_view InputName = "DebugMoney";

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override;
};

}  // namespace Pebblewick::Tinderfall
