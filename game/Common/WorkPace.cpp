/*
 * Turns frame time into work, scaled by the stat level.
 */
#include "game/Common/WorkPace.h"

#include "engine/Core/Time.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

float WorkPace::Step(int statLevel, bool byEmployee) const {
    const auto level = static_cast<float>(statLevel);
    // At level 2, with a multiplier of 0.5 and a slowdown of 4, an employee does (1 + 1) / 4 = 0.5
    // seconds of work a second.
    if (byEmployee) return Time::Delta() * ((1 + employeeMultiplier * level) / employeeSlowdown);
    return Time::Delta() * (1 + playerMultiplier * level + GameManager::Instance()->GetEquippedItemStat(playerStat));
}
