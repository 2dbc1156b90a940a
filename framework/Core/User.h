#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"
#include "engine/Core/Event.h"
#include "framework/Util/BigInteger.h"

/// The studio's user profile. A change reaches the disk only with the next `Save`. Whatever needs the record loads
/// it first. Main thread only.
namespace Quillbarn::Core::User {

inline constexpr std::string_view FILENAME_BIGCOIN = "UserData_BigCoin";
inline constexpr bool USE_ENCODE_BIGCOIN = true;

using ChangedCoinEvent = Engine::Event<int>;
using ChangeBigCoinEvent = Engine::Event<BigInteger>;

/// Loads the record, anew when `dataClear` is set, and the big coins.
void Init(bool dataClear);
bool IsInitialize();

/// Writes both files if anything changed. After a failed write it still counts as changed.
void Save();

/// Amounts never fall below 0.
int Coin();
void SetCoin(int value);
ChangedCoinEvent& OnChangedCoinEvent();
const BigInteger& BigCoin();
void SetBigCoin(const BigInteger& value);
ChangeBigCoinEvent& OnChangeBigCoinEvent();
int RoundCoin();
void SetRoundCoin(int value);
int Key();
void SetKey(int value);

int Stage();
void SetStage(int value);
int CurStage();
void SetCurStage(int value);
const std::string& NickName();
void SetNickName(std::string_view value);
const std::string& Country();
void SetCountry(std::string_view value);
int Skin();
void SetSkin(int value);
int Item();
void SetItem(int value);
int Color();
void SetColor(int value);
int Score();
void SetScore(int value);
int LastRanking();
void SetLastRanking(int value);
int AdImpressionCount();
void SetAdImpressionCount(int value);
int IsImpressionCount();
void SetIsImpressionCount(int value);
int RvImpressionCount();
void SetRvImpressionCount(int value);
int PurchaseCount();
void SetPurchaseCount(int value);
bool IsCountryUnlocked();
void SetIsCountryUnlocked(bool value);
bool IsRewardShown();
void SetIsRewardShown(bool value);
bool IsOnOpenAppAds();
void SetIsOnOpenAppAds(bool value);

bool NoAds();
void SetNoAds(bool value);
/// Called, when it is set, each time that `NoAds` changes.
std::function<void()>& RefreshNoAds();

/// The event-analytics user id; empty while no record is loaded. The first one set stays.
std::string FIREBASE_UID();
void SetFIREBASE_UID(std::string_view value);

/// These two are not saved. The time is local, and starts as the profile's first use.
int LastLoseCoin();
void SetLastLoseCoin(int value);
Engine::DateTime LastAdTime();
void SetLastAdTime(Engine::DateTime value);

Engine::DateTime UtcNow();
/// In the zone where the record was made, wherever the device is now.
Engine::DateTime LocalNow();

/// A skin that was never written reads as 0 or false. Writing a negative id does nothing.
int GetSkinCnt(int skinID);
bool IsSkinFound(int skinID);
bool IsSkinUnlocked(int skinID);
void IncreaseSkinCnt(int skinID, int val);
void SetSkinFound(int skinID);
void SetSkinUnlocked(int skinID);
void SetSkinUnlockedAll();

/// Showings of a banner, in total and today. An id out of range reads as 0 and counts nothing.
int GetBannerCount(int bannerID);
int GetDailyBannerCount(int bannerID);
void IncreaseBannerCount(int bannerID);

}  // namespace Quillbarn::Core::User
