/*
 * Runs a timed reward from its appearance to its payment. Spawn sets the kind, on which model,
 * caption and icon depend, and starts the lifetime and the floating. A player who touches it gets
 * a popup, whose callback pays out, saves and removes the pick-up.
 */
#include "game/Component/Item/ItemBase.h"

#include <algorithm>

#include "engine/Animation/Tween.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Physics/Collider.h"
#include "engine/UI/Label.h"
#include "engine/UI/Sprite.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/View/UIViewMain.h"

using namespace Engine;

ENGINE_COMPONENT(ItemBase)

namespace {

std::string Caption(ItemType type) {
    if (type == ItemType::Money) return Text::Of(ItemBase::MoneyReward());
    return CommonText(type == ItemType::MoveSpeed ? TextKey::Speed : TextKey::Capacity);
}

}  // namespace

int ItemBase::MoneyReward() {
    using Quillbarn::LaunchOps::Util::StringExtension::RemoteConfigToInt;
    using Quillbarn::Statics::RemoteConfig;
    const int price = GameManager::Instance()->MostExpensiveUnlockPriceEverIncludingNext();
    // With limits of 100 and 500, a price of 40 pays 100, 300 pays 300 and 900 pays 500. Should
    // the limits cross, the upper one wins.
    return std::min(RemoteConfigToInt(RemoteConfig::AB_RV_M_MAX),
                    std::max(price, RemoteConfigToInt(RemoteConfig::AB_RV_M_MIN)));
}

void ItemBase::Spawn(ItemType kind, Vec3 position) {
    type = kind;
    Object().SetPosition(position);
    for (const auto& model : objectList) model->SetActive(false);
    objectList.at(static_cast<size_t>(type))->SetActive(true);
    StartRoutine(Live());
    Float();
    infoText->SetText(Caption(type));
}

Routine ItemBase::Live() {
    co_await Seconds(lifeTime);
    Object().Destroy();
}

void ItemBase::Float() const {
    Engine::Object& body = *tweeningTransform;
    // One loop rises by 0.3 in a second and the next comes back down. The start is the body's
    // place at this moment, so Spawn must set the position first.
    Tweens::Move(body, body.Position() + Axis::Up * 0.3f, 1)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopMode::Yoyo);
    Tweens::Spin(body, {0, -360, 0}, 5).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

void ItemBase::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<PlayerController>()) OpenPopup();
}

void ItemBase::OpenPopup() {
    // The kind is copied because the callback may run after this component is gone; the reference
    // is tested before use for the same reason.
    const auto grant = [kind = type, pickUp = Ref<Engine::Object>(Object())] {
        ApplyItemActive(kind);
        if (pickUp) pickUp->Destroy();
    };
    UIManager::Instance()->UIViewMain().OpenPopupAds(grant, iconList.at(static_cast<size_t>(type)), type);
}

void ItemBase::ApplyItemActive(ItemType kind) {
    GameManager& game = *GameManager::Instance();
    if (kind == ItemType::Money) {
        game.AdjustMoney(MoneyReward());
    } else {
        game.Player()->ApplyBuff(kind);
    }
    game.SaveGameData();
}
