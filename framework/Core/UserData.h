#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Fields.h"

namespace Quillbarn::Core::User {

inline constexpr int SKIN_ID_MAX = 100;
inline constexpr int BANNER_ID_MAX = 10;

/// The profile as it is stored. The fields' names and their order are the file's.
struct UserData {
    static constexpr std::string_view FILE_NAME = "UserData";

    /// The stored record, or a new one; whatever had to be made is saved at once. An unreadable file is kept
    /// under another name. The three banner lists of the result have one length.
    static UserData LoadFromLocal();
    bool SaveToLocal();

    /// Hours from UTC to the local time of the place where the record was made.
    double TimeOffset() const { return _timeOffset; }

    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int cur_stage = 1;
    int purchaseCount = 0;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt;
    std::vector<int> banner_daily_cnt;
    std::vector<int> banner_daily_time;  ///< The day of the month that each daily count belongs to.
    std::vector<int> skin_piece_cnt;
    std::vector<bool> skin_unlock;
    std::vector<bool> skin_find;
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    bool no_ads = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;
    std::string timeOffsetStr;
    ENGINE_RECORD(score, last_ranking, fb_id, color, skin, item, coin, key, stage, cur_stage, purchaseCount,
                  adimpressionCount, rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime,
                  banner_total_cnt, banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock, skin_find,
                  is_country_unlocked, is_reward_shown, no_ads, roundCoin, isOnOpenAppAds, timeOffsetStr)

private:
    double _timeOffset = 0;
};

}  // namespace Quillbarn::Core::User
