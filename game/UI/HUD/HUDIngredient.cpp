/*
 * Shows one ingredient's amount and makes the counter known to others. At creation it enters
 * itself in the UI manager's list under its type and subscribes to that ingredient's amount. A
 * warning runs as a routine that recolours the label.
 */
#include "game/UI/HUD/HUDIngredient.h"

#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"
#include "game/Managers/UIManager.h"

using namespace Engine;

ENGINE_COMPONENT(HUDIngredient)

void HUDIngredient::OnCreate() {
    // The list holds one counter for each type, so a second one of the same type would replace the
    // first.
    UIManager::Instance()->UIIngredientList[type] = this;
    IngredientManager::Instance()->Subscribe(type, this, [this](int amount) { UpdateText(amount); });
}

void HUDIngredient::OnFirstFrame() {
    RequireComponent<Button>().OnClick.Subscribe(this, &HUDIngredient::OnDevelopmentTap);
}

void HUDIngredient::UpdateText(int amount) {
    text->SetText(Text::Of(amount));
}

void HUDIngredient::WarningIngredient() {
    // Two routines at once would overwrite each other's colours, so the handle lets a new flash
    // start only after the last has ended.
    if (!flash.IsRunning()) flash = StartRoutine(Flash());
}

Routine HUDIngredient::Flash() {
    for (int i = 0; i < 3; ++i) {
        text->SetColor({1, 0, 0, 1});
        co_await Seconds(0.5);
        // Each round ends on white, so a finished flash leaves the label white whatever colour it
        // had before.
        text->SetColor(Colors::White);
        co_await Seconds(0.5);
    }
}

void HUDIngredient::OnDevelopmentTap() {
    if (!Quillbarn::BuildTools::BuildSetting::IS_DEV()) return;
    IngredientManager::Instance()->AdjustIngredientAmount(type, 100);
    GameManager::Instance()->SaveGameData();
}
