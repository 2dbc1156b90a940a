/*
 * Draws a stat's level and price and buys its next level. The row redraws when it is enabled, when
 * the game manager raises OnUpgrade, and when a tap finds that the stat cannot be upgraded. A tap
 * that buys does not redraw the row itself but leaves that to the OnUpgrade subscription.
 */
#include "game/UI/ListItem/ListItemUpgradeStat.h"

#include "engine/Core/Text.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Common/Config.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemUpgradeStat)

void ListItemUpgradeStat::OnCreate() {
    upgradeButton->OnClick.Subscribe(this, &ListItemUpgradeStat::OnClickUpgrade);
    GameManager::Instance()->OnUpgrade.Subscribe(this, &ListItemUpgradeStat::UpdateHandler);
}

bool ListItemUpgradeStat::CanUpgrade() const {
    const GameManager& game = *GameManager::Instance();
    // The level is tested first, so no price is asked for beyond the last level. Money equal to
    // the price is enough.
    return game.GetStatLevel(type) < Config::MaxUpgrade && game.PlayerMoney() >= game.GetUpgradePrice(type);
}

void ListItemUpgradeStat::UpdateHandler() {
    const GameManager& game = *GameManager::Instance();
    const int level = game.GetStatLevel(type);
    const bool isMax = level >= Config::MaxUpgrade;
    levelText->SetText(Text::Of(level));
    // The cast keeps the fraction: as whole numbers, 3 / 10 would fill 0 instead of 0.3.
    levelGauge->SetFillAmount(static_cast<float>(level) / Config::MaxUpgrade);
    upgradeButton->SetInteractable(CanUpgrade());
    priceText->SetText(isMax ? "Max" : GameManager::GetFormattedMoney(game.GetUpgradePrice(type)));

    // The maximum is tested first, because CanUpgrade is false there too and would pick the look
    // of a price that is too high.
    const Look& look = isMax ? complete : CanUpgrade() ? affordable : tooDear;
    upgradeButton->RequireComponent<Image>().SetSprite(look.face);
    priceIcon->SetSprite(look.icon);
    priceText->SetColor(look.color);
    priceText->SetRimColor(look.rim);
}

void ListItemUpgradeStat::OnClickUpgrade() {
    PlayButtonSound();
    // A pay pad may have drained the money since the row was drawn.
    if (!CanUpgrade()) return UpdateHandler();
    GameManager::Instance()->UpgradeStat(type);
}
