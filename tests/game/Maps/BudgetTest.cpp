#include "MapTest.h"
#include "engine/Core/Text.h"

namespace {

using namespace Engine;

using BudgetTest = EachMapTest;

TEST_P(BudgetTest, AMapAtItsBusiestKeepsToItsDrawsTrianglesAndAllocations) {
    constexpr float Spacing = 7;
    Drive::StartBusyMap(driver, GetParam());

    driver.TakeTally();
    driver.Wait(60);
    const Drive::Driver::Tally minute = driver.TakeTally();
    // The address sanitizer's build recycles no memory.
    if (!__has_feature(address_sanitizer)) EXPECT_LE(minute.allocations, minute.frames);
    driver.Run("tap AdClose\nwait 1");  // the minute was one of the dear ones, with an ad in it

    // A phone, a tall phone and a tablet: the wider the screen, the more of the street it shows.
    for (const PixelSize screen : {PixelSize{720, 1280}, PixelSize{1080, 2400}, PixelSize{1536, 2048}}) {
        SCOPED_TRACE(Text::Format("{0}x{1}", screen.width, screen.height));
        const Drive::DearestView dearest = Drive::SurveyViews(screen, Spacing);
        EXPECT_GT(dearest.views, 20);
        EXPECT_LE(dearest.draws, 150);
        EXPECT_LE(dearest.triangles, 150'000) << "at " << dearest.place.x << ", " << dearest.place.z;
    }
}

INSTANTIATE_TEST_SUITE_P(, BudgetTest, testing::ValuesIn(Drive::StreetMaps), EachMapTest::Name);

TEST_F(MapTest, TravellingLeavesNothingBehind) {
    for (const char* map : Drive::StreetMaps) Drive::StartFullMap(driver, map);
    // Counted on arrival, before chance has filled the streets.
    const auto goRound = [this] {
        std::vector<int> objects;
        for (const std::string map : Drive::StreetMaps) {
            driver.Run("play 10\ntravel " + map);
            objects.push_back(Scenes::ObjectCount());
        }
        return objects;
    };
    goRound();
    const std::vector<int> settled = goRound();
    EXPECT_EQ(goRound(), settled);
}

}  // namespace
