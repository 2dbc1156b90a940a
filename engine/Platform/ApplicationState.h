#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace Engine {

/// What the runtime sets and Application reads.
struct ApplicationState {
    std::string version;
    bool development = false;
    bool paused = false;
    bool quitRequested = false;
    Event<bool> onPause;
    Event<> onQuit;
};

}  // namespace Engine
