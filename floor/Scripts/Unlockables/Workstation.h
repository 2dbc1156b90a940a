#pragma once

#include "floor/Scripts/Unlockables/Unlockable.h"

namespace Pebblewick::Tinderfall {

class WorkingSpot;

/// A station that someone must work: the player at level 1, and from level 2 its own worker.
class Workstation : public Unlockable {
public:
    void Unlock(bool animate) override;
    bool HasWorker() const;
    /// Whether a worker would have something to do now.
    virtual bool HasWork() const = 0;
    WorkingSpot& Spot() const { return *workingSpot; }

protected:
    /// Seconds for one item, and how many may wait, at this level.
    float WorkInterval() const { return baseInterval / static_cast<float>(UnlockLevel()); }
    int StackCapacity() const { return baseStack + 5 * UnlockLevel(); }

    float baseInterval = 1.5f;

private:
    bool IsStaffed() const { return UnlockLevel() > 1; }

    Engine::Ref<WorkingSpot> workingSpot;
    Engine::Ref<Engine::Object> worker;
    int baseStack = 30;
    ENGINE_FIELDS(Workstation, Unlockable, workingSpot, worker, baseInterval, baseStack)
};

}  // namespace Pebblewick::Tinderfall
