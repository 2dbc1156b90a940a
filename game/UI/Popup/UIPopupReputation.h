#pragma once

#include <vector>

#include "game/UI/Widgets.h"

class ListItemReputationMission;
class ListItemReputationRank;

/// The panel of ranks and missions inside the inventory, which keeps it hidden: the game has no reputation to show.
class UIPopupReputation : public Engine::Component {
public:
    void Refresh();

private:
    std::vector<Engine::Ref<ListItemReputationRank>> listItemReputationRank;
    Engine::Ref<Engine::Label> reputationScoreText;
    std::vector<Engine::Ref<ListItemReputationMission>> listItemReputationMission;
    ENGINE_FIELDS(UIPopupReputation, Component, listItemReputationRank, reputationScoreText, listItemReputationMission)
};
