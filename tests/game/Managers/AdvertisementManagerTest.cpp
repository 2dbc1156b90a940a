/*
 * Checks when AdvertisementManager asks for an interstitial, by counting the request lines that
 * the log gains in a stretch of play. A good action can bring the first request forward, and later
 * ones keep to an interval.
 */
#include "game/Managers/AdvertisementManager.h"
#include "tests/support/AdsFixture.h"

namespace {

class AdvertisementManagerTest : public Testing::AdsFixture {
protected:
    void AddManager() { Engine::Object::Create("Cadence").AddComponent<AdvertisementManager>(); }

    /// The requests that come in that much play.
    int RequestsIn(double seconds) {
        logged.clear();
        RunFor(seconds);
        return CountLogged("[Quillbarn.AdsHelper.Interstitial.Show] BEGIN");
    }
};

TEST_F(AdvertisementManagerTest, AGoodActionOpensTheFirstAdOnlyInsideItsWindow) {
    AllowInterstitials();
    StartAds();
    AddManager();
    EXPECT_EQ(RequestsIn(100), 0);
    AdvertisementManager::Instance()->SetDidGoodAction(true);
    // A good action after 100 seconds is too early and is not remembered: the next 100 seconds
    // bring nothing. The one at 200 seconds brings a request within a frame.
    EXPECT_EQ(RequestsIn(100), 0);
    AdvertisementManager::Instance()->SetDidGoodAction(true);
    EXPECT_EQ(RequestsIn(FrameTime), 1);

    // The time under the ad does not count.
    WatchAd(25);
    EXPECT_EQ(RequestsIn(59), 0);
    EXPECT_EQ(RequestsIn(1), 1);
}

TEST_F(AdvertisementManagerTest, TheCoolDownIsOverWhenTheNextRequestComes) {
    AllowInterstitials();
    SetRemote("IS_INTERVAL", "180");
    StartAds();
    AddManager();
    ASSERT_EQ(RequestsIn(300.1), 1);
    WatchAd(1);
    ASSERT_EQ(RequestsIn(180), 1);
    EXPECT_TRUE(IsOnScreen("AdClose"));
}

TEST_F(AdvertisementManagerTest, WithoutARemoteIntervalItKeepsItsOwn) {
    AddManager();
    // The first request falls between 299 and 301 seconds, the second between 479 and 481.
    EXPECT_EQ(RequestsIn(299), 0);
    EXPECT_EQ(RequestsIn(2), 1);
    EXPECT_EQ(RequestsIn(178), 0);
    EXPECT_EQ(RequestsIn(2), 1);
}

}  // namespace
