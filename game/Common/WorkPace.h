#pragma once

#include "game/Common/StatType.h"

/// How fast one kind of work goes for the player and for an employee.
struct WorkPace {
    StatType playerStat;  ///< Equipment for this stat counts too.
    float playerMultiplier;
    float employeeMultiplier;
    float employeeSlowdown;

    /// Seconds of work done in this frame. A player without upgrades does one a second.
    float Step(int statLevel, bool byEmployee) const;
};
