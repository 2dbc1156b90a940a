/*
 * Derives a cart's dish, tip and price from two sources: the number of purchases along the side
 * chain and the basic or advanced variant chosen for each kind of upgrade. Chain events come in
 * through the subscriptions made in OnCreate, while ChangeObject takes the choices. The choices
 * live in the record kept under Id, and scenery and bonuses are worked out from it again at each
 * change.
 */
#include "game/Buildings/Restaurant.h"

#include <algorithm>
#include <array>

#include "engine/UI/Sprite.h"
#include "game/Buildings/FoodCart.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Controllers/PlayerController.h"
#include "game/Datas/TextKey.h"
#include "game/Managers/GameManager.h"
#include "game/Unlockable/SideUnlockableController.h"

using namespace Engine;
using enum RestaurantUpgradeType;

ENGINE_COMPONENT(Restaurant)

namespace {

/// The purchases that each raise the restaurant by one rank.
constexpr std::array RankSteps{2, 4, 5};
constexpr int PricePerRank = 5;
constexpr int FurnishingBonus = 5;

}  // namespace

void Restaurant::OnCreate() {
    sideUnlockableController = RequireComponent<SideUnlockableController>();
    sideUnlockableController->OnStatUpdate.Subscribe(this, &Restaurant::OnChainProgress);
    sideUnlockableController->OnUnlockEvent.Subscribe(this, &Restaurant::OnPurchase);
}

void Restaurant::OnChainProgress() const {
    // The rank is the number of steps reached, as upper_bound lands behind the last step not above
    // the count: 3 purchases give rank 1, and 4 give rank 2 with a tip of 2 and a price bonus of
    // 10. RankSteps must stay sorted for this.
    const auto rank = static_cast<int>(std::ranges::upper_bound(RankSteps, sideUnlockableController->UnlockCount()) -
                                       RankSteps.begin());
    foodCart->UpdatePrice(rank, PricePerRank * rank);
}

void Restaurant::OnPurchase() const {
    // Holds just for a count equal to a step, so a count of 3 shows no toast and a count of 4
    // does.
    if (std::ranges::binary_search(RankSteps, sideUnlockableController->UnlockCount()))
        GameManager::Instance()->Player()->ShowToast(EnumName(TextKey::RestaurantUpgradeToast));
}

RestaurantData& Restaurant::Record() const {
    return GameManager::Instance()->RestaurantDataList()[Id];
}

void Restaurant::ChangeObject(RestaurantUpgradeType kind, bool isAdvanced) {
    // Stored first, because everything below reads the choice back through CheckAdvanced.
    Record().AdvancedList[kind] = isAdvanced;
    Furnish();
    foodCart->ChangeFood(CheckAdvanced(Food) ? *foodAdvanced : *foodBasic);

    const auto income = [this](RestaurantUpgradeType chosen) { return GetIncome(chosen, CheckAdvanced(chosen)); };
    foodCart->UpdatePrice(income(Seat) + income(Terrace) + income(Floor), income(Table) + income(Food));
}

void Restaurant::Furnish() const {
    for (const auto& seat : seatBasic) seat->SetActive(!CheckAdvanced(Seat));
    for (const auto& seat : seatAdvanced) seat->SetActive(CheckAdvanced(Seat));

    const auto show = [this](RestaurantUpgradeType kind, Engine::Object& basic, Engine::Object& advanced) {
        basic.SetActive(!CheckAdvanced(kind));
        advanced.SetActive(CheckAdvanced(kind));
    };
    show(Terrace, *terraceBasic, *terraceAdvanced);
    show(Floor, *floorBasic, *floorAdvanced);
    show(Table, *tableBasic, *tableAdvanced);
}

int Restaurant::GetUpgradePrice(RestaurantUpgradeType kind) const {
    switch (kind) {
        case Seat: return seatPrice;
        case Table: return tablePrice;
        case Terrace: return terracePrice;
        case Food: return foodPrice;
        case Floor: return floorPrice;
    }
    return 0;
}

// A basic variant earns 0. An advanced dish earns its price difference, so 20 against 12 gives 8,
// and the other advanced kinds earn the flat bonus.
int Restaurant::GetIncome(RestaurantUpgradeType kind, bool isAdvanced) const {
    if (!isAdvanced || EnumName(kind).empty()) return 0;
    return kind == Food ? foodAdvanced->Price() - foodBasic->Price() : FurnishingBonus;
}

Asset<Sprite> Restaurant::GetSprite(RestaurantUpgradeType kind, bool isAdvanced) const {
    switch (kind) {
        case Seat: return isAdvanced ? seatImageAdvanced : seatImageBasic;
        case Table: return isAdvanced ? tableImageAdvanced : tableImageBasic;
        case Terrace: return isAdvanced ? terraceImageAdvanced : terraceImageBasic;
        case Food: return (isAdvanced ? foodAdvanced : foodBasic)->FoodImage;
        case Floor: return isAdvanced ? floorImageAdvanced : floorImageBasic;
    }
    return nullptr;
}
