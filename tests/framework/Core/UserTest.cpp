/*
 * Checks the player's profile from its setters down to the files on disk. Changes live in memory
 * until Save writes them through the file service, and a restart reads them back, which shows what
 * was really stored. The tests also plant files by hand, before reading or initialising, to cover
 * short lists and unreadable content. The last test uses the file service alone.
 */
#include <gmock/gmock.h>

#include "engine/Core/Files.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Core/User.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace Quillbarn::Core {
namespace {

using namespace Engine;
using namespace testing;

class UserTest : public Testing::EngineTest {
protected:
    static std::string Stored() { return FileSaveUtil::Load("UserData", true, true); }

    // These initialisers need the data folder, which the base class has already built by the time
    // they run.
    const std::string file = dataFolder.PathOf("VQBzAGUAcgBEAGEAdABhAA==");
    const std::string bigCoinFile = dataFolder.PathOf("VQBzAGUAcgBEAGEAdABhAF8AQgBpAGcAQwBvAGkAbgA=");
};

TEST_F(UserTest, TheFirstRunWritesANewRecordUnderItsEncodedName) {
    // The offset is 5 * 3600 + 1800 = 19800 seconds, or 5.5 hours, the figure expected in
    // timeOffsetStr.
    options.clock = std::make_shared<SimulatedClock>(SimulatedClock::DefaultStart, 5 * 3600 + 1800);
    Restart();
    User::Init(true);
    User::Save();

    EXPECT_THAT(Files::Read(file).value_or(""), StartsWith("ewAiAHMAYwBvAHIAZQAi"));
    EXPECT_THAT(Stored(),
                StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,"coin":0,)"));
    EXPECT_THAT(Stored(),
                HasSubstr(R"("country":"US","createTime":"3/2/2026 2:30:00 PM","updateTime":"3/2/2026 2:30:00 PM",)"
                          R"("banner_total_cnt":[0,0,0,0,0,0,0,0,0,0,0],)"));
    EXPECT_THAT(Stored(), EndsWith(R"("no_ads":false,"roundCoin":0,"isOnOpenAppAds":false,"timeOffsetStr":"5.5"})"));
    EXPECT_FALSE(Files::Exists(bigCoinFile));

    // The clock with the offset is gone after this restart, yet local time must still run 5.5
    // hours ahead of UTC.
    options.clock = clock;
    Restart();
    EXPECT_EQ((User::LocalNow() - User::UtcNow()).TotalHours(), 5.5);
}

TEST_F(UserTest, ChangesLastOnceSavedAndAFailedSaveIsMadeUpFor) {
    // Thirty digits are far more than a 64-bit integer holds, so the amount must survive as text
    // or big-number data.
    const BigInteger fortune = *BigInteger::Parse("123456789012345678901234567890");
    User::SetBigCoin(fortune);
    User::SetNickName("당근");
    User::SetFIREBASE_UID("first");
    User::SetFIREBASE_UID("second");
    User::IncreaseSkinCnt(150, 2);
    const std::string before = Stored();
    {
        // The disk counts as full only until this scope ends, so the save after it can succeed.
        const Testing::FullDisk full;
        User::Save();
    }
    EXPECT_EQ(TakeError("[FileSaveUtil - Save] "), 2);
    EXPECT_EQ(Stored(), before);
    // No setter runs after the failed save, so this one works only if the unsaved changes are
    // still marked as pending.
    User::Save();
    // Set after the last save, so the restart must bring the score back to 0.
    User::SetScore(5);

    Restart();
    EXPECT_EQ(User::BigCoin(), fortune);
    EXPECT_EQ(User::NickName(), "당근");
    EXPECT_EQ(User::FIREBASE_UID(), "first");
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::Score(), 0);
}

TEST_F(UserTest, AmountsStopAtZeroAndListenersHearOfChanges) {
    std::vector<int> coins;
    int refreshes = 0;
    User::OnChangedCoinEvent().Subscribe(this, [&](int coin) { coins.push_back(coin); });
    User::RefreshNoAds() = [&] { ++refreshes; };
    User::SetCoin(7);
    User::SetCoin(-5);
    User::SetBigCoin(-5);
    // Only the step from false to true is a change: the initial false and the repeated true must
    // not refresh again.
    for (const bool noAds : {false, true, true}) User::SetNoAds(noAds);
    EXPECT_THAT(coins, ElementsAre(7, 0));
    EXPECT_EQ(User::BigCoin(), 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(UserTest, BannersAreCountedByDayAndIdsOutOfRangeAreHarmless) {
    // Banner 3 starts with a total of 5, and the daily list is too short to hold it. Two increases
    // give 5 + 2 = 7 in total and 2 for the day. Ids -1 and 4 lie outside the four stored totals
    // and must change nothing.
    FileSaveUtil::Save("UserData", R"({"banner_total_cnt":[0,0,0,5],"banner_daily_cnt":[1]})", true, true);
    for (const int id : {3, 3, -1, 4}) User::IncreaseBannerCount(id);
    User::SetSkinFound(-1);
    EXPECT_EQ(User::GetDailyBannerCount(3), 2);
    clock->Advance(24 * 3600);
    EXPECT_EQ(User::GetDailyBannerCount(3), 0);
    EXPECT_EQ(User::GetBannerCount(3), 7);
    EXPECT_EQ(User::GetBannerCount(4) + User::GetDailyBannerCount(-1) + User::GetSkinCnt(-1), 0);
    EXPECT_FALSE(User::IsSkinFound(-1));
}

TEST_F(UserTest, AnUnreadableProfileIsKeptAsideAndANewOneMade) {
    for (const char* garbage : {"not base64!", "ewA=", "WwBdAA=="}) {
        Files::Write(file, garbage);
        User::Init(true);
        EXPECT_EQ(User::Stage(), 1);
        EXPECT_THAT(Stored(), StartsWith(R"({"score":0,)"));
        // Each pass finds its own garbage here, so a newer unreadable profile replaces the copy
        // set aside before it.
        EXPECT_EQ(Files::Read(dataFolder.PathOf("UserData.unreadable")), garbage);
    }
    EXPECT_EQ(TakeError("[FileSaveUtil - Load] "), 1);
}

TEST_F(UserTest, TheFileServiceAnswersBadInputWithALine) {
    EXPECT_FALSE(FileSaveUtil::Save("", "text", false, false));
    EXPECT_FALSE(FileSaveUtil::Exists("", false));
    EXPECT_EQ(TakeError("파일명이 비어있습니다."), 2);

    EXPECT_FALSE(FileSaveUtil::SaveBytes("note", std::nullopt, false));
    EXPECT_EQ(FileSaveUtil::LoadBytes("note", false), std::nullopt);
    // The literal is split because a hex escape takes every hex digit that follows, and the e of
    // the next part would be read into it. The three leading bytes are a UTF-8 byte order mark,
    // which loading must skip.
    FileSaveUtil::SaveBytes("note",
                            "\xEF\xBB\xBF"
                            "ewB9AA==",
                            false);
    EXPECT_EQ(FileSaveUtil::Load("note", false, true), "{}");
    FileSaveUtil::Delete("note", false);
    EXPECT_FALSE(FileSaveUtil::Exists("note", false));
}

}  // namespace
}  // namespace Quillbarn::Core
