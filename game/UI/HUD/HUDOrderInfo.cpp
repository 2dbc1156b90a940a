/*
 * Activates the bubble for an orderer, keeps it over that object in late frames, and hands it back
 * to the pool when the order is done.
 */
#include "game/UI/HUD/HUDOrderInfo.h"

#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "game/Managers/UIManager.h"

using namespace Engine;

ENGINE_COMPONENT(HUDOrderInfo)

void HUDOrderInfo::ShowInfo(Ref<Engine::Object> orderer, int amount) {
    Object().SetActive(true);
    target = orderer;
    VegetableCount->SetText(Text::Of(amount));
}

void HUDOrderInfo::HideInfo() {
    // Cleared before the release, so that a pooled bubble does not keep pointing at its last
    // orderer.
    target = nullptr;
    UIManager::Instance()->Release(*this);
}

void HUDOrderInfo::OnLateFrame() {
    if (target) anchor.Place(Object(), target->Position() + displayOffset);
}
