/*
 * Subscribes at creation to the money or the gem event, according to type, and writes the
 * formatted amounts it receives into the label.
 */
#include "game/UI/HUD/HUDCurrency.h"

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(HUDCurrency)

void HUDCurrency::OnCreate() {
    GameManager& game = *GameManager::Instance();
    (type == CurrencyType::Money ? game.OnChangeMoney : game.OnChangeGem).Subscribe(this, &HUDCurrency::UpdateText);
}

void HUDCurrency::OnFirstFrame() {
    RequireComponent<Button>().OnClick.Subscribe(this, &HUDCurrency::OnDevelopmentTap);
    // Adds nothing to the balance. It runs after OnCreate has subscribed, so a change event raised
    // by it reaches the label.
    Adjust(0);
}

void HUDCurrency::UpdateText(std::string_view formattedAmount) {
    text->SetText(formattedAmount);
}

void HUDCurrency::OnDevelopmentTap() {
    // The tap is connected in all builds; this check makes it do nothing outside development.
    if (!Quillbarn::BuildTools::BuildSetting::IS_DEV()) return;
    Adjust(type == CurrencyType::Money ? 1000 : 100);
    GameManager::Instance()->SaveGameData();
}

void HUDCurrency::Adjust(int amount) {
    GameManager& game = *GameManager::Instance();
    if (type == CurrencyType::Money) return game.AdjustMoney(amount);
    game.AdjustGem(amount);
    // Gems are saved with the inventory data as well, but the zero adjustment of the first frame
    // skips that write.
    if (amount != 0) game.SaveInventoryData();
}
