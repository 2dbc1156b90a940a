/*
 * Extends the item column for gathered goods. On the player's stack each added item gives
 * feedback, and the load is compared with the player's capacity to show or hide a marker: when
 * items come or go, and once a second in between. Other stacks just hold their items.
 */
#include "game/Component/Stack/GatheredStack.h"

#include "engine/Core/Waits.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDMax.h"

using namespace Engine;

ENGINE_COMPONENT(GatheredStack)

void GatheredStack::OnEnable() {
    if (IsPlayerStack) capacityCheck = StartRoutine(WatchCapacity());
}

void GatheredStack::OnDisable() {
    capacityCheck.Stop();
}

Routine GatheredStack::WatchCapacity() {
    co_await NextFrame();
    // Without a game manager nothing is ever gathered.
    while (GameManager::Instance()) {
        CheckAndShowMaxText();
        // The repeat catches a change of capacity that comes without an item being added or taken.
        co_await Seconds(1);
    }
}

void GatheredStack::AddToStack(GatheredStackItem& item) {
    // The count before the push is the item's own place, 0 for the lowest.
    item.Nestle(Count());
    BaseStack::AddToStack(item);
    if (!IsPlayerStack) return;
    PlayerController& player = *GameManager::Instance()->Player();
    player.OnImpulse();
    player.OnImpulseSound(ImpulseSoundType::ADD);
    CheckAndShowMaxText();
}

GatheredStackItem* GatheredStack::RemoveFromStack() {
    if (IsPlayerStack) CheckAndShowMaxText();
    return BaseStack::RemoveFromStack();
}

void GatheredStack::DropStackItem() {
    const Vec3 position = GameManager::Instance()->Player()->Object().Position();
    for (const auto& item : stack) static_cast<GatheredStackItem&>(*item).DropItem(position);
    // Without this, OnLateFrame would go on pulling the dropped items back into the column.
    stack.clear();
    if (!IsPlayerStack) return;
    GameManager::VibrateHard();
    if (maxText) maxText->Hide();
}

void GatheredStack::CheckAndShowMaxText() {
    constexpr Vec3 MarkerOffset{0, 1.6f, 0};
    const auto game = GameManager::Instance();
    if (!game || !game->Player()) return;
    if (Count() >= game->Player()->Capacity()) {
        // Fetched when the stack is first full and then kept; until then there is nothing to hide.
        if (!maxText) maxText = UIManager::Instance()->Get<HUDMax>();
        maxText->SetTarget(Object(), MarkerOffset);
        maxText->Show();
    } else if (maxText) {
        maxText->Hide();
    }
}
