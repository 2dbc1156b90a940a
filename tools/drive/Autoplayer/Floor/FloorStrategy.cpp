/*
 * Plays a restaurant floor turn by turn: it finds the next price, of a due upgrade or else of the
 * chain's next step, and pays it if the money suffices. Otherwise it collects bills, and failing
 * that works a station. WatchPurchases must come before TakeTurn, since it finds the pad, desk,
 * piles and stations that the turns use. Purchases are judged by the manager's counts and levels,
 * not by whether a walk or a tap went well.
 */
#include "tools/drive/Autoplayer/Floor/FloorStrategy.h"

#include "engine/Core/Text.h"
#include "engine/Scene/Scenes.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Interactables/Activator.h"
#include "floor/Scripts/Interactables/UnlockableBuyer.h"
#include "floor/Scripts/Interactables/WorkingSpot.h"
#include "floor/Scripts/Unlockables/Workstation.h"
#include "game/Interactables/MoneyPile.h"

namespace Drive {

using namespace Engine;
using namespace Pebblewick::Tinderfall;

namespace {

/// An upgrade's level, and how many steps of the chain come before it.
struct Wish {
    Upgrade upgrade;
    int level;
    int afterSteps;
};

// The first row that is due and below its level wins, so the order is a priority. With 10 steps
// bought, EmployeeCapacity still at 0 goes before Profit.
constexpr Wish Wishes[] = {
    {Upgrade::EmployeeAmount, 1, 0},
    {Upgrade::EmployeeCapacity, 1, 9},
    {Upgrade::Profit, 1, 10},
    {Upgrade::EmployeeAmount, 2, 12},
};

RestaurantManager& Floor() {
    return *RestaurantManager::Instance();
}

}  // namespace

Progress FloorStrategy::CurrentProgress() const {
    return {.money = Floor().GetMoney(),
            .bought = Floor().UnlockCount(),
            .steps = static_cast<int>(Floor().Unlockables().size())};
}

bool FloorStrategy::IsDone() const {
    return Floor().UnlockCount() == std::ssize(Floor().Unlockables());
}

void FloorStrategy::WatchPurchases(Pilot& pilot) {
    // Inactive objects are included because the search is made once, and whatever comes up later
    // must already be in these lists.
    pad = Scenes::FindFirst<Pebblewick::Tinderfall::UnlockableBuyer>(Search::IncludeInactive);
    desk = Scenes::FindFirst<Activator>(Search::IncludeInactive);
    piles = Scenes::FindAll<MoneyPile>(Search::IncludeInactive);
    stations = Scenes::FindAll<Workstation>(Search::IncludeInactive);
    Floor().OnUnlock.Subscribe(this, [&pilot](float) {
        // The count is taken to include the step just bought, so a count of 3 names the entry at
        // index 2.
        const int step = Floor().UnlockCount();
        pilot.NotePurchase(Text::Format("step {0}: {1}", step, Floor().Unlockables().at(step - 1)->Object().Name()));
    });
}

void FloorStrategy::TakeTurn(Pilot& pilot) {
    const std::optional<Upgrade> upgrade = WantedUpgrade();
    // With nothing left to buy, the price is out of reach, which keeps `missing` above zero and
    // the turns on collecting and working.
    const int price = upgrade ? Floor().GetUpgradePrice(*upgrade) : IsDone() ? INT32_MAX : pad->Remaining();
    const int missing = SaturateToInt(price - Floor().GetMoney());
    if (missing > 0) {
        if (!Collect(pilot, missing)) Work(pilot);
    } else if (upgrade) {
        BuyUpgrade(pilot, *upgrade);
    } else {
        BuyStep(pilot);
    }
}

std::optional<Upgrade> FloorStrategy::WantedUpgrade() const {
    if (!desk || !desk->IsActiveAndEnabled()) return std::nullopt;
    for (const auto& [upgrade, level, afterSteps] : Wishes) {
        if (Floor().UnlockCount() >= afterSteps && Floor().GetUpgradeLevel(upgrade) < level) return upgrade;
    }
    return std::nullopt;
}

void FloorStrategy::BuyUpgrade(Pilot& pilot, Upgrade upgrade) {
    pilot.SetActivity("shopping at", desk->Object());
    if (!pilot.GoTo(desk->Object())) return;
    pilot.Stand(0.5);
    // Kept to compare with after the tap, because a tap that lands need not buy anything.
    const int level = Floor().GetUpgradeLevel(upgrade);
    if (Object* button = Scenes::FindObject(Text::Format("{0}/Buy", upgrade))) pilot.Tap(*button);
    if (Floor().GetUpgradeLevel(upgrade) > level) pilot.NotePurchase(Text::Format("{0} {1}", upgrade, level + 1));
    pilot.StepAway(desk->Object(), 1.3f);
}

void FloorStrategy::BuyStep(Pilot& pilot) {
    pilot.SetActivity("paying at", pad->Object());
    // Holds the count from before the walk. A step that gets paid on arrival or in passing
    // therefore ends both the walk and the wait.
    const auto isBought = [step = Floor().UnlockCount()] { return Floor().UnlockCount() > step; };
    if (!pilot.GoTo(pad->Object(), 0.25f, isBought)) return;
    // A pad that has run dry takes money again only on a new visit.
    if (!pilot.StandUntil(isBought, 6)) pilot.StepAway(pad->Object(), 1.6f);
}

bool FloorStrategy::Collect(Pilot& pilot, int missing) {
    constexpr int WorthTheWalk = 60;
    int lying = 0;
    for (const auto& pile : piles) lying += pile->Money();
    // If the bills lying about cover the need, a pile of average size will do: 100 in 4 piles with
    // 80 missing gives 25. With 300 missing, it takes 60. The floor of 1 keeps empty piles out
    // when the average rounds down to 0.
    const int least = lying >= missing ? std::max(lying / std::max<int>(piles.size(), 1), 1) : WorthTheWalk;
    MoneyPile* pile = pilot.Nearest(piles, [least](const MoneyPile& each) { return each.Money() >= least; });
    if (!pile) return false;
    pilot.SetActivity("collecting", pile->Object());
    if (pilot.GoTo(pile->Object())) pilot.StandUntil([pile] { return pile->Money() == 0; }, 2);
    // True even when the walk failed, as the turn is spent. GoTo has then shunned the pile, so the
    // next turn looks elsewhere.
    return true;
}

void FloorStrategy::Work(Pilot& pilot) {
    const auto needsThePlayer = [](const Workstation& each) {
        return each.Spot().IsActiveAndEnabled() && each.HasWork();
    };
    const Workstation* station = pilot.Nearest(stations, needsThePlayer);
    if (!station) return;
    pilot.SetActivity("working", station->Object());
    // Ends as soon as the work runs out, or after 6 seconds, so that TakeTurn can weigh money
    // against work again.
    if (pilot.GoTo(station->Spot().Object())) pilot.StandUntil([station] { return !station->HasWork(); }, 6);
}

}  // namespace Drive
