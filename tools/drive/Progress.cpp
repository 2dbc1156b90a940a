/*
 * Asks the scene's strategy how far the player is; without one, all stays 0.
 */
#include "tools/drive/Progress.h"

#include "tools/drive/Autoplayer/Strategy.h"

namespace Drive {

Progress CurrentProgress() {
    const auto strategy = Strategy::ForScene();
    return strategy ? strategy->CurrentProgress() : Progress();
}

}  // namespace Drive
