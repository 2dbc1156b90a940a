#pragma once

#include <memory>

#include "tools/drive/Autoplayer/Pilot.h"
#include "tools/drive/Progress.h"

namespace Drive {

/// How one kind of scene is played. It may read all of the game's state, but acts only through the pilot.
class Strategy : public Engine::Tracked {
public:
    /// Null in a scene that has nothing to play.
    static std::unique_ptr<Strategy> ForScene();

    virtual Progress CurrentProgress() const = 0;
    /// Every chain is bought. Asked in every frame.
    virtual bool IsDone() const = 0;
    /// From now on tells the pilot of every purchase, also one made in passing.
    virtual void WatchPurchases(Pilot& pilot) = 0;
    /// Does the one thing that is most worth doing now, if there is any.
    virtual void TakeTurn(Pilot& pilot) = 0;
};

}  // namespace Drive
