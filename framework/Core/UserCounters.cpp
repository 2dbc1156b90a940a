/*
 * Keeps skin and banner counters in the stored profile, with the ID as the index into each list.
 * Queries go through Read() and writes through Change(), which marks the record as changed;
 * nothing here saves it. A skin write lengthens its list to fit the ID, while banner calls ignore
 * an ID outside the list of totals. A daily count is reset lazily, by the first query or increase
 * that finds another day stored.
 */
#include <algorithm>

#include "engine/Core/Math.h"
#include "framework/Core/UserState.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

namespace Quillbarn::Core::User {

using Util::CollectionExtensions::IsWithinRange;

namespace {

template <class T>
T EntryOf(const std::vector<T>& list, int id) {
    return IsWithinRange(&list, id) ? list[id] : T();
}

template <class T>
void WriteSkin(std::vector<T> UserData::* member, int skinID, T value) {
    if (skinID < 0) return;
    std::vector<T>& list = Change().*member;
    // Writing ID 120 to a list of 101 makes it 121 long and fills the gap with zero or false. The
    // max keeps a small ID from cutting the list short.
    list.resize(std::max(list.size(), static_cast<size_t>(skinID) + 1));
    list[skinID] = value;
}

int Sum(int count, int more) {
    return Engine::SaturateToInt(std::int64_t{count} + more);
}

bool IsBanner(int bannerID) {
    return IsWithinRange(&Read().banner_total_cnt, bannerID);
}

}  // namespace

int GetSkinCnt(int skinID) {
    return EntryOf(Read().skin_piece_cnt, skinID);
}

bool IsSkinFound(int skinID) {
    return EntryOf(Read().skin_find, skinID);
}

bool IsSkinUnlocked(int skinID) {
    return EntryOf(Read().skin_unlock, skinID);
}

void IncreaseSkinCnt(int skinID, int val) {
    WriteSkin(&UserData::skin_piece_cnt, skinID, Sum(GetSkinCnt(skinID), val));
}

void SetSkinFound(int skinID) {
    WriteSkin(&UserData::skin_find, skinID, true);
}

void SetSkinUnlocked(int skinID) {
    WriteSkin(&UserData::skin_unlock, skinID, true);
}

void SetSkinUnlockedAll() {
    std::vector<bool>& unlocked = Change().skin_unlock;
    unlocked.assign(unlocked.size(), true);
}

int GetBannerCount(int bannerID) {
    return EntryOf(Read().banner_total_cnt, bannerID);
}

int GetDailyBannerCount(int bannerID) {
    // The check looks at the totals only; the at() calls below rely on the three banner lists
    // having one length, as LoadFromLocal leaves them.
    if (!IsBanner(bannerID)) return 0;
    const int today = Engine::Time::Local().Day();
    if (Read().banner_daily_time.at(bannerID) != today) {
        Change().banner_daily_time.at(bannerID) = today;
        Change().banner_daily_cnt.at(bannerID) = 0;
    }
    return Read().banner_daily_cnt.at(bannerID);
}

void IncreaseBannerCount(int bannerID) {
    if (!IsBanner(bannerID)) return;
    // The query runs first because it may zero an old count: 4 left from yesterday becomes 0, then
    // 1.
    const int daily = Sum(GetDailyBannerCount(bannerID), 1);
    Change().banner_daily_cnt.at(bannerID) = daily;
    Change().banner_total_cnt.at(bannerID) = Sum(GetBannerCount(bannerID), 1);
}

}  // namespace Quillbarn::Core::User
