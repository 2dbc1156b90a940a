#pragma once

#include "game/Common/IngredientType.h"
#include "game/UI/Widgets.h"

/// The counter of one ingredient's stock. In development builds a tap adds some.
class HUDIngredient : public Engine::Component {
public:
    void UpdateText(int amount);
    /// Flashes red for three seconds, unless it is flashing already.
    void WarningIngredient();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDevelopmentTap();
    Engine::Routine Flash();

    Engine::Ref<Engine::Label> text;
    IngredientType type{};
    ENGINE_FIELDS(HUDIngredient, Component, text, type)

    Engine::RoutineHandle flash;
};
