#include "tools/drive/Autoplayer/Strategy.h"

#include "game/Managers/GameManager.h"
#include "tools/drive/Autoplayer/Street/StreetStrategy.h"

namespace Drive {

std::unique_ptr<Strategy> Strategy::ForScene() {
    if (GameManager::Instance()) return std::make_unique<StreetStrategy>();
    return nullptr;
}

}  // namespace Drive
