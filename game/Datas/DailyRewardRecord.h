#pragma once

/// How far the player has come through the daily rewards, as kept in the preferences.
namespace DailyRewardRecord {

/// Whether nothing has been claimed on this local date or a later one.
bool IsClaimable();
/// From 0 to 6: the day that can be claimed, or else the one that was claimed today.
int Today();
void NoteClaim();

}  // namespace DailyRewardRecord
