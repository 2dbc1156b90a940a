#include "tools/drive/Progress.h"

#include "engine/Scene/Scenes.h"
#include "game/Managers/GameManager.h"

namespace Drive {

Progress CurrentProgress() {
    Progress progress;
    if (const Wallet* wallet = Engine::Scenes::FindFirst<Wallet>()) progress.money = wallet->GetMoney();
    if (const GameManager* street = Engine::Scenes::FindFirst<GameManager>()) {
        progress.bought = street->UnlockCount();
        progress.steps = static_cast<int>(street->UnlockableItems().size());
    }
    return progress;
}

}  // namespace Drive
