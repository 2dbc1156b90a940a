/*
 * Follows one controller, the player's or an enemy's, and refreshes the bar's place and fill in
 * each late frame. Hiding switches off only the canvas, so the component keeps running and can
 * notice when its target is hurt.
 */
#include "game/UI/HUD/HUDFollowHpBar.h"

#include "engine/Core/Text.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Slider.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Controllers/EnemyController.h"
#include "game/Controllers/PlayerController.h"

using namespace Engine;

ENGINE_COMPONENT(HUDFollowHpBar)

void HUDFollowHpBar::OnCreate() {
    // A slider assigned in content is kept; otherwise the one on this object is required.
    if (!hpSlider) hpSlider = RequireComponent<Slider>();
    canvas->SetEnabled(false);
}

void HUDFollowHpBar::SetTarget(EnemyController& enemy) {
    target = enemy;
    levelText->SetText(Text::Of(enemy.Level()));
    hpImage->SetSprite(hpImageList[1]);
}

void HUDFollowHpBar::SetTarget(PlayerController& player, float height) {
    target = player;
    levelText->SetEnabled(false);
    levelImage->SetEnabled(false);
    // Only the height is replaced; x and z keep the values laid out in content.
    offset.y = height;
    hpImage->SetSprite(hpImageList[0]);
}

void HUDFollowHpBar::OnLateFrame() {
    // The target is tested first, so a missing one hides the bar. Full health is exactly 1: at
    // 0.99 the bar shows.
    const bool isShown = target && target->IsAlive() && target->HpPercentage() != 1;
    canvas->SetEnabled(isShown);
    if (!isShown) return;
    anchor.Place(Object(), target->Object().Position() + offset);
    hpSlider->SetValue(target->HpPercentage());
}
