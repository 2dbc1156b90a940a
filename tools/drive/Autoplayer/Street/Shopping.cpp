/*
 * Spends and gathers money on the street. NextWish weighs the pads against the stat upgrades, and
 * both entry points build on it: Shop buys the wish once the purse covers it, and CollectMoney
 * uses its cost to decide which piles deserve a walk. Both choose afresh on every call and give
 * false without running a frame when there is nothing to do. A purchase or pile that gets nowhere
 * is shunned, which keeps the next choice from repeating it.
 */
#include "tools/drive/Autoplayer/Street/Shopping.h"

#include <algorithm>

#include "engine/UI/Controls/Button.h"
#include "game/Buildings/FishingRod.h"
#include "game/Common/Config.h"
#include "game/Component/Employee/TaskHandler.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/EnemyController.h"
#include "game/Interactables/CropItem.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/ListItem/ListItemUpgradeStat.h"
#include "game/UI/View/UIViewMain.h"
#include "game/Unlockable/PayPad.h"

namespace Drive {

using namespace Engine;

namespace {

template <class... Types>
bool SceneHas() {
    // With no types, the fold over && is true, so `SceneHas<>` marks a stat that is useful
    // everywhere.
    return (Scenes::FindFirst<Types>() && ...);
}

struct StatTaste {
    StatType stat;
    bool isForStaff;
    float patience;  ///< A level is bought once a pad asks this many times its price.
    bool (*isUseful)();
};

constexpr StatTaste Tastes[] = {
    {StatType::Capacity, false, 1.3f, SceneHas<>},
    {StatType::CookingSpeed, false, 1.8f, SceneHas<>},
    {StatType::MoveSpeed, false, 2, SceneHas<>},
    {StatType::HarvestSpeed, false, 3.5f, SceneHas<CropItem>},
    {StatType::FishingSpeed, false, 3, SceneHas<FishingRod>},
    {StatType::Damage, false, 2.5f, SceneHas<EnemyController>},
    {StatType::Hp, false, 3.5f, SceneHas<EnemyController>},
    {StatType::EmployeeCookingSpeed, true, 2, SceneHas<EmployeeController>},
    {StatType::EmployeeCapacity, true, 2, SceneHas<TaskHandler>},
    {StatType::EmployeeSpeed, true, 3, SceneHas<TaskHandler>},
    {StatType::EmployeeHarvestSpeed, true, 3, SceneHas<TaskHandler, CropItem>},
    {StatType::EmployeeFishingSpeed, true, 3, SceneHas<EmployeeController, FishingRod>},
};

/// A pad, or else a stat.
struct Wish {
    // For a pad, what is still to be paid, which can be less than its full price.
    int cost = 0;
    PayPad* pad = nullptr;
    const StatTaste* taste = nullptr;
};

ListItemUpgradeStat* RowOf(StatType stat) {
    // Rows are searched among inactive objects too, since the panel that holds them need not be
    // open while the choice is made.
    for (const auto& row : Scenes::FindAll<ListItemUpgradeStat>(Search::IncludeInactive)) {
        if (row->Type() == stat) return row.Get();
    }
    return nullptr;
}

std::optional<Wish> NextWish(const Pilot& pilot) {
    const GameManager& game = *GameManager::Instance();
    std::optional<Wish> wish;
    // Starts with the pad that has the least left to pay.
    for (const auto& pad : Scenes::FindAll<PayPad>()) {
        if (!pilot.Shuns(pad->Object()) && (!wish || pad->Remaining() < wish->cost))
            wish = Wish{pad->Remaining(), pad.Get()};
    }
    // The stats compete with the full price of that pad, not with its rest. Against a full price
    // of 200, Capacity at 150 weighs 150 * 1.3 = 195 and wins, even if only 50 were left to pay.
    // MoveSpeed at 90 then weighs 180 and wins over Capacity. Without a pad, the bar is so high
    // that the lightest stat is chosen.
    float bar = wish ? static_cast<float>(wish->pad->UnlockPrice()) : std::numeric_limits<float>::max();
    for (const StatTaste& taste : Tastes) {
        const int price = game.GetUpgradePrice(taste.stat);
        const float weighed = static_cast<float>(price) * taste.patience;
        // The comparisons come before `isUseful`, which searches the scene.
        if (weighed >= bar || game.GetStatLevel(taste.stat) >= Config::MaxUpgrade || !taste.isUseful()) continue;
        const ListItemUpgradeStat* row = RowOf(taste.stat);
        if (!row || pilot.Shuns(row->Object())) continue;
        wish = Wish{price, nullptr, &taste};
        bar = weighed;
    }
    return wish;
}

void PayAt(Pilot& pilot, PayPad& pad) {
    // A paid pad may vanish, move or change its price, so place and price are noted first and a
    // change in either ends the visit. An empty purse ends it too.
    const Vec3 place = pad.Object().Position();
    const int price = pad.UnlockPrice();
    const auto isOver = [&] {
        return !pad.Object().IsActiveInScene() || pad.Object().Position() != place || pad.UnlockPrice() != price ||
               GameManager::Instance()->GetMoney() <= 0;
    };
    pilot.SetActivity("paying at", pad.Object());
    // A pad that has run the player dry takes more only from a new visit.
    if (pad.Player()) pilot.StepAway(pad.Object(), 1.6f);
    // Shunned here only if it was reached and nothing came of 4 seconds on it. A walk that found
    // no way has been shunned by GoTo.
    if (pilot.GoTo(pad.Object(), 0.3f, isOver) && !pilot.StandUntil(isOver, 4)) pilot.Shun(pad.Object());
    pilot.Stand(0.1);  // for the pad to notice that it has moved away from the player
}

void BuyStat(Pilot& pilot, const StatTaste& taste) {
    const GameManager& game = *GameManager::Instance();
    const int level = game.GetStatLevel(taste.stat);
    // Relies on NextWish having found this row, as RowOf gives null for a stat without one.
    ListItemUpgradeStat& row = *RowOf(taste.stat);
    const UIViewMain& view = UIManager::Instance()->UIViewMain();
    pilot.SetActivity("buying at", row.Object());
    pilot.ClearScreen();
    // The row's button is tried only if the button for the right panel, staff or player, could be
    // tapped.
    if (pilot.Tap((taste.isForStaff ? view.EmployeeUpgradeButton() : view.PlayerUpgradeButton()).Object())) {
        pilot.Tap(row.UpgradeButton().Object());
    }
    pilot.ClearScreen();
    // The level is the proof of purchase. Without a gain the row is shunned, and NextWish turns to
    // something else for a while.
    if (game.GetStatLevel(taste.stat) == level) pilot.Shun(row.Object());
}

void EmptyPile(Pilot& pilot, const MoneyPile& pile) {
    const auto isEntered = [&pile] { return static_cast<bool>(pile.Player()); };
    pilot.SetActivity("collecting at", pile.Object());
    // Hidden bills come only with a new visit.
    if (isEntered()) pilot.StepAway(pile.Object(), 1.5f);
    // GoTo gives false when `isEntered` cuts the walk short, though the pile has then been
    // reached; hence the second question.
    if (!pilot.GoTo(pile.Object(), 0.3f, isEntered) && !isEntered()) return;
    if (!pilot.StandUntil([&pile] { return pile.Count() == 0; }, 3)) pilot.Shun(pile.Object());
}

}  // namespace

bool Shop(Pilot& pilot) {
    const std::optional<Wish> wish = NextWish(pilot);
    // An unaffordable wish is not replaced by a cheaper one, so the money is saved up for it.
    if (!wish || GameManager::Instance()->GetMoney() < wish->cost) return false;
    wish->pad ? PayAt(pilot, *wish->pad) : BuyStat(pilot, *wish->taste);
    return true;
}

bool CollectMoney(Pilot& pilot) {
    constexpr float Detour = 3;  // metres that any stop is worth
    const auto piles = Scenes::FindAll<MoneyPile>();
    const std::optional<Wish> wish = NextWish(pilot);
    // The purse and the bills in piles that are not shunned, that is, what could be had by
    // collecting everything.
    std::int64_t total = GameManager::Instance()->GetMoney();
    for (const auto& pile : piles) total += pilot.Shuns(pile->Object()) ? 0 : pile->Money();

    const MoneyPile* best = nullptr;
    float bestGain = 0;
    for (const auto& pile : piles) {
        // Any pile is wanted once the total pays for the wish. Until then, a pile must be three
        // quarters full: 80 of 100 passes (320 >= 300), 70 does not (280 < 300).
        const bool isWanted = (wish && total >= wish->cost) || pile->Money() * 4 >= pile->MaxMoney() * 3;
        // Money per metre, with the detour added so that a tiny pile close by does not win: 100 at
        // 7 m gives 10, but 30 at 1 m gives 7.5. An empty pile gains 0 and is not chosen.
        const float gain = static_cast<float>(pile->Money()) / (pilot.DistanceTo(pile->Object()) + Detour);
        if (!isWanted || gain <= bestGain || pilot.Shuns(pile->Object())) continue;
        best = pile.Get();
        bestGain = gain;
    }
    if (best) EmptyPile(pilot, *best);
    return best != nullptr;
}

}  // namespace Drive
