/*
 * Plays a street map by trying a fixed list of jobs each turn and running the first one that finds
 * something to do. The same class reports how far the main chain of purchases has come and tells
 * when that chain and the side chains are complete. For the log it subscribes to the unlockables
 * of every chain and to stat upgrades, and passes what was bought to the pilot.
 */
#include "tools/drive/Autoplayer/Street/StreetStrategy.h"

#include <algorithm>

#include "engine/Core/Text.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Unlockable/SideUnlockableController.h"
#include "game/Unlockable/Unlockable.h"
#include "tools/drive/Autoplayer/Street/Shopping.h"
#include "tools/drive/Autoplayer/Street/Work.h"

namespace Drive {

using namespace Engine;

namespace {

// Stops 0.1 short of the wake distance, so that the player ends up inside it. Both the walk and
// the wait of at most 2 seconds end early once the sleeper is awake. The result is true even if it
// sleeps on, because the turn has been spent.
bool WakeSleeper(Pilot& pilot) {
    const Ref<EmployeeController> sleeper = EmployeeManager::Instance()->SleepEmployee();
    if (!sleeper || !sleeper->IsSleeping() || pilot.Shuns(sleeper->Object())) return false;
    const auto isAwake = [&sleeper] { return !sleeper->IsSleeping(); };
    pilot.SetActivity("waking", sleeper->Object());
    if (pilot.GoTo(sleeper->Object(), EmployeeController::WakeDistance - 0.1f, isAwake)) pilot.StandUntil(isAwake, 2);
    return true;
}

/// In order of urgency. Each gives false when it has nothing to do.
constexpr bool (*Jobs[])(Pilot&) = {StoreFullLoad, WakeSleeper, Shop, CollectMoney, DoBestWork, StoreLoad};

// The levels stand in the order of EnumValues, so an index into this list also finds the stat's
// name.
std::vector<int> StatLevels() {
    std::vector<int> levels;
    for (const StatType stat : EnumValues<StatType>()) levels.push_back(GameManager::Instance()->GetStatLevel(stat));
    return levels;
}

}  // namespace

// Inactive chains are included because IsDone has to wait for them too.
StreetStrategy::StreetStrategy() : sideChains(Scenes::FindAll<SideUnlockableController>(Search::IncludeInactive)) {}

Progress StreetStrategy::CurrentProgress() const {
    const GameManager& game = *GameManager::Instance();
    return {.money = game.GetMoney(),
            .gems = game.PlayerGem(),
            .bought = game.UnlockCount(),
            .steps = static_cast<int>(game.UnlockableItems().size())};
}

// With no side chains all_of is true, and the main chain alone decides.
bool StreetStrategy::IsDone() const {
    return GameManager::Instance()->IsChainComplete() &&
           std::ranges::all_of(sideChains, [](const auto& chain) { return chain->IsChainComplete(); });
}

// Stops after one job, so the next turn starts again from the most urgent. If none acts, no time
// passes here and the caller has to let some go by.
void StreetStrategy::TakeTurn(Pilot& pilot) {
    for (const auto job : Jobs) {
        if (job(pilot)) return;
    }
}

void StreetStrategy::WatchPurchases(Pilot& pilot) {
    const Ref<GameManager> game = GameManager::Instance();
    WatchChain(pilot, game->UnlockableItems(), "step", [game] { return game->UnlockCount(); });
    for (const auto& chain : sideChains) {
        WatchChain(pilot, chain->UnlockableItems(), chain->Id(), [chain] { return chain->UnlockCount(); });
    }
    game->OnUpgrade.Subscribe(this, [&pilot, known = StatLevels()]() mutable {
        const std::vector<int> levels = StatLevels();
        // The index of the first level that differs: {1, 2, 1} against {1, 3, 1} gives 1. Equal
        // lists give the size, which the check below takes as no change.
        const auto changed = static_cast<size_t>(std::ranges::mismatch(known, levels).in2 - levels.begin());
        known = levels;
        if (changed == levels.size()) return;
        pilot.NotePurchase(Text::Format("stat {0} {1}", EnumValues<StatType>()[changed], levels[changed]));
    });
}

// The handlers keep a reference to each step, so `steps` must outlive them and must not be
// reallocated.
void StreetStrategy::WatchChain(Pilot& pilot, const std::vector<UnlockableItem>& steps, const std::string& name,
                                const std::function<int()>& bought) {
    for (int index = 0; index < std::ssize(steps); ++index) {
        const UnlockableItem& step = steps[index];
        step.unlockable->OnLevelUp.Subscribe(this, [&pilot, &step, name, bought, index] {
            // The chain counts a step only after unlocking it, and an object may stand in it twice.
            if (bought() != index) return;
            pilot.NotePurchase(Text::Format("{0} {1}: {2} for {3}, pass experience {4}", name, index + 1,
                                            step.unlockable->Object().Name(), step.price,
                                            std::int64_t{GameManager::Instance()->PassExp()} + step.passExp));
        });
    }
}

}  // namespace Drive
