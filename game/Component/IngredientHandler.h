#pragma once

#include "engine/Scene/Component.h"

/// What can lie on the player's frying pan. The cart that is worked shows and hides them.
class IngredientHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Object> Meat;
    Engine::Ref<Engine::Object> Chicken;
    Engine::Ref<Engine::Object> Fish;
    Engine::Ref<Engine::Object> Potato;
    Engine::Ref<Engine::Object> Pasta;
    Engine::Ref<Engine::Object> Dough;

private:
    ENGINE_FIELDS(IngredientHandler, Component, Meat, Chicken, Fish, Potato, Pasta, Dough)
};
