#pragma once

#include <string>

namespace Engine {

/// What the runtime sets and Application reads.
struct ApplicationState {
    std::string version;
    bool development = false;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace Engine
