#pragma once

#include <vector>

#include "tools/drive/Autoplayer/Strategy.h"

class SideUnlockableController;
struct UnlockableItem;

namespace Drive {

/// Plays a map: wakes sleepers, spends what it can, and otherwise does the work that pays best.
class StreetStrategy : public Strategy {
public:
    StreetStrategy();

    Progress CurrentProgress() const override;
    bool IsDone() const override;
    void WatchPurchases(Pilot& pilot) override;
    void TakeTurn(Pilot& pilot) override;

private:
    void WatchChain(Pilot& pilot, const std::vector<UnlockableItem>& steps, const std::string& name,
                    const std::function<int()>& bought);

    std::vector<Engine::Ref<SideUnlockableController>> sideChains;
};

}  // namespace Drive
