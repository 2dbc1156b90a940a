/*
 * Derives the state of the daily reward from two preferences, the running number of the last
 * claimed day and the time of that claim.
 */
#include "game/Datas/DailyRewardRecord.h"

#include <algorithm>
#include <climits>

#include "engine/Core/Time.h"
#include "engine/Platform/Prefs.h"

using namespace Engine;

namespace {

constexpr int CycleDays = 7;
constexpr std::string_view LastDayKey = "dailyReward";
constexpr std::string_view LastTimeKey = "LastRewardTime";

/// Counted from 0 without wrapping; -1 before the first claim.
int LastClaimedDay() {
    // The upper bound leaves room for the + 1 in Today() and NoteClaim().
    return std::clamp(Prefs::GetInt(LastDayKey, -1), -1, INT_MAX - 1);
}

}  // namespace

bool DailyRewardRecord::IsClaimable() {
    const auto lastClaim = DateTime::Parse(Prefs::GetString(LastTimeKey));
    return !lastClaim || Time::Local().Date() > lastClaim->Date();
}

int DailyRewardRecord::Today() {
    // After day 6, a new date gives (6 + 1) % 7 = 0. Claiming does not change the result on that
    // date.
    return std::max(0, LastClaimedDay() + (IsClaimable() ? 1 : 0)) % CycleDays;
}

void DailyRewardRecord::NoteClaim() {
    Prefs::SetInt(LastDayKey, LastClaimedDay() + 1);
    Prefs::SetString(LastTimeKey, Time::Local().ToString());
    Prefs::Save();
}
