/*
 * Gives the rest of the game access to the player's profile, held in one global `State`. Getters
 * of saved fields go through `Read` and setters through `Change`, and `Save` later writes what
 * changed. The big coins are the exception: they live beside the record and have a file of their
 * own, so `Init` and `Save` handle both. The last lost coins and the last ad time are plain
 * session values that bypass the record.
 */
#include "framework/Core/User.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Core/UserState.h"

namespace Quillbarn::Core::User {

using namespace Engine;

void Init(bool dataClear) {
    State& state = Global<State>();
    // `dataClear` only forces a fresh load and erases nothing itself. The big coins below are read
    // again on each call, so an amount not yet saved gives way to the one in the file.
    if (dataClear || !state.record) state.record = UserData::LoadFromLocal();
    const std::string bigCoin = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    // Text that is not a number counts as 0 big coins.
    state.bigCoin = BigInteger::Parse(bigCoin).value_or(0);
}

bool IsInitialize() {
    return Global<State>().record.has_value();
}

void Save() {
    State& state = Global<State>();
    if (!state.changed) return;
    // Both results are stored before they are combined, so a failed record does not keep the big
    // coins from being written. If either fails, the next `Save` writes both again.
    const bool savedRecord = state.record->SaveToLocal();
    const bool savedBigCoin =
        FileSaveUtil::Save(FILENAME_BIGCOIN, state.bigCoin.ToString(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    state.changed = !(savedRecord && savedBigCoin);
}

int Coin() {
    return Read().coin;
}

void SetCoin(int value) {
    // A value of -5 is stored as 0, and the event carries the stored 0. It is raised even when the
    // amount stays the same.
    Change().coin = std::max(value, 0);
    OnChangedCoinEvent().Raise(Coin());
}

ChangedCoinEvent& OnChangedCoinEvent() {
    return Global<State>().onChangedCoin;
}

const BigInteger& BigCoin() {
    // Called for its effect alone: the record is loaded before the amount is handed out.
    Read();
    return Global<State>().bigCoin;
}

void SetBigCoin(const BigInteger& value) {
    // The copy is made first because `value` may refer to the stored amount itself, which
    // `BigCoin` returns by reference.
    const BigInteger stored = std::max(value, BigInteger());
    Change();
    Global<State>().bigCoin = stored;
    OnChangeBigCoinEvent().Raise(stored);
}

ChangeBigCoinEvent& OnChangeBigCoinEvent() {
    return Global<State>().onChangeBigCoin;
}

int RoundCoin() {
    return Read().roundCoin;
}

// Clamped like the coins, but no event tells listeners about it. The same holds for `SetKey`.
void SetRoundCoin(int value) {
    Change().roundCoin = std::max(value, 0);
}

int Key() {
    return Read().key;
}

void SetKey(int value) {
    Change().key = std::max(value, 0);
}

int Stage() {
    return Read().stage;
}

// Stored as given. Unlike the amounts above, a negative value is not raised to 0.
void SetStage(int value) {
    Change().stage = value;
}

int CurStage() {
    return Read().cur_stage;
}

void SetCurStage(int value) {
    Change().cur_stage = value;
}

const std::string& NickName() {
    return Read().nick_name;
}

void SetNickName(std::string_view value) {
    Change().nick_name = value;
}

const std::string& Country() {
    return Read().country;
}

void SetCountry(std::string_view value) {
    Change().country = value;
}

int Skin() {
    return Read().skin;
}

void SetSkin(int value) {
    Change().skin = value;
}

int Item() {
    return Read().item;
}

void SetItem(int value) {
    Change().item = value;
}

int Color() {
    return Read().color;
}

void SetColor(int value) {
    Change().color = value;
}

int Score() {
    return Read().score;
}

void SetScore(int value) {
    Change().score = value;
}

int LastRanking() {
    return Read().last_ranking;
}

void SetLastRanking(int value) {
    Change().last_ranking = value;
}

int AdImpressionCount() {
    return Read().adimpressionCount;
}

void SetAdImpressionCount(int value) {
    Change().adimpressionCount = value;
}

int IsImpressionCount() {
    return Read().isimpressionCount;
}

void SetIsImpressionCount(int value) {
    Change().isimpressionCount = value;
}

int RvImpressionCount() {
    return Read().rvimpressionCount;
}

void SetRvImpressionCount(int value) {
    Change().rvimpressionCount = value;
}

int PurchaseCount() {
    return Read().purchaseCount;
}

void SetPurchaseCount(int value) {
    Change().purchaseCount = value;
}

bool IsCountryUnlocked() {
    return Read().is_country_unlocked;
}

void SetIsCountryUnlocked(bool value) {
    Change().is_country_unlocked = value;
}

bool IsRewardShown() {
    return Read().is_reward_shown;
}

void SetIsRewardShown(bool value) {
    Change().is_reward_shown = value;
}

bool IsOnOpenAppAds() {
    return Read().isOnOpenAppAds;
}

void SetIsOnOpenAppAds(bool value) {
    // Setting the same value again skips `Change`, so it gives no cause for another write.
    if (value != IsOnOpenAppAds()) Change().isOnOpenAppAds = value;
}

bool NoAds() {
    return Read().no_ads;
}

void SetNoAds(bool value) {
    if (value == NoAds()) return;
    Change().no_ads = value;
    // The new value is already stored, so the hook can read it through `NoAds`. It is called
    // through a copy, which lets it replace or clear `RefreshNoAds` while it runs.
    if (const auto refresh = RefreshNoAds()) refresh();
}

std::function<void()>& RefreshNoAds() {
    return Global<State>().refreshNoAds;
}

std::string FIREBASE_UID() {
    // Asks whether there is a record first, so that reading the id does not go through `Read` too
    // early.
    return IsInitialize() ? Read().fb_id : std::string();
}

void SetFIREBASE_UID(std::string_view value) {
    if (Read().fb_id.empty()) Change().fb_id = value;
}

int LastLoseCoin() {
    return Global<State>().lastLoseCoin;
}

void SetLastLoseCoin(int value) {
    Global<State>().lastLoseCoin = value;
}

DateTime LastAdTime() {
    return Global<State>().lastAdTime;
}

void SetLastAdTime(DateTime value) {
    Global<State>().lastAdTime = value;
}

DateTime UtcNow() {
    return Time::Utc();
}

DateTime LocalNow() {
    // The offset is in hours and comes from the profile: with 9, 15:30 UTC gives 00:30 on the next
    // day.
    return UtcNow() + TimeSpan::FromHours(Read().TimeOffset());
}

}  // namespace Quillbarn::Core::User
