#pragma once

#include <cstdint>

namespace Drive {

/// How far the player has come in the scene that is up. All is 0 in a scene without an economy.
struct Progress {
    std::int64_t money = 0;
    std::int64_t gems = 0;
    int bought = 0;  ///< Of the main chain's steps.
    int steps = 0;
};

Progress CurrentProgress();

}  // namespace Drive
