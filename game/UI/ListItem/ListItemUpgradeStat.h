#pragma once

#include "game/Common/StatType.h"
#include "game/UI/Widgets.h"

/// The row that sells one stat's next level.
class ListItemUpgradeStat : public Engine::Component {
public:
    StatType Type() const { return type; }
    Engine::Button& UpgradeButton() const { return *upgradeButton; }
    bool CanUpgrade() const;
    /// Redraws the row.
    void UpdateHandler();

private:
    /// Of the button, in one of its three states.
    struct Look {
        Engine::Asset<Engine::Sprite> face;
        Engine::Asset<Engine::Sprite> icon;
        Engine::Color color;  ///< Of the price, as is the rim.
        Engine::Color rim;
        ENGINE_RECORD(face, icon, color, rim)
    };

    void OnCreate() override;
    void OnEnable() override { UpdateHandler(); }
    void OnClickUpgrade();

    StatType type = StatType::Hp;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> levelGauge;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Image> priceIcon;
    Look affordable;
    Look tooDear;
    Look complete;
    ENGINE_FIELDS(ListItemUpgradeStat, Component, type, upgradeButton, levelText, levelGauge, priceText, priceIcon,
                  affordable, tooDear, complete)
};
