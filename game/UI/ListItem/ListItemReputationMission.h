#pragma once

#include "game/UI/Widgets.h"

/// A mission of the reputation panel, with its price.
class ListItemReputationMission : public Engine::Component {
public:
    void UpdateItem();

private:
    int price = 0;
    Engine::Ref<Engine::Label> priceText;
    ENGINE_FIELDS(ListItemReputationMission, Component, price, priceText)
};
