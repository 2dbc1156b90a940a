#pragma once

#include <optional>
#include <vector>

#include "floor/Scripts/Core/Upgrade.h"
#include "tools/drive/Autoplayer/Strategy.h"

class MoneyPile;

namespace Pebblewick::Tinderfall {
class Activator;
class UnlockableBuyer;
class Workstation;
}  // namespace Pebblewick::Tinderfall

namespace Drive {

/// Plays a restaurant floor: buys its chain and the upgrades that speed it, gathers bills, and works the stations that
/// have no worker yet.
class FloorStrategy : public Strategy {
public:
    Progress CurrentProgress() const override;
    bool IsDone() const override;
    void WatchPurchases(Pilot& pilot) override;
    void TakeTurn(Pilot& pilot) override;

private:
    /// The upgrade that comes before the next step of the chain, if any.
    std::optional<Pebblewick::Tinderfall::Upgrade> WantedUpgrade() const;
    void BuyUpgrade(Pilot& pilot, Pebblewick::Tinderfall::Upgrade upgrade);
    void BuyStep(Pilot& pilot);
    /// Goes for the nearest pile that is worth the walk. False when there is none.
    bool Collect(Pilot& pilot, int missing);
    void Work(Pilot& pilot);

    // Found in WatchPurchases.
    Engine::Ref<Pebblewick::Tinderfall::UnlockableBuyer> pad;
    Engine::Ref<Pebblewick::Tinderfall::Activator> desk;
    std::vector<Engine::Ref<MoneyPile>> piles;
    std::vector<Engine::Ref<Pebblewick::Tinderfall::Workstation>> stations;
};

}  // namespace Drive
