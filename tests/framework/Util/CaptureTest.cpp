/*
 * Checks scaling of pictures, screenshots to disk and reading pixels back from a render target.
 * The scaling tests compare results pixel by pixel, while the capture tests draw with the main
 * camera and look for its blue in the output. They also check that the camera gets its own target
 * and culling mask back.
 */
#include <algorithm>

#include "engine/Core/Random.h"
#include "framework/Util/Capture/ScreenShotUtil.h"
#include "framework/Util/Capture/TextureExtension.h"
#include "framework/Util/Capture/TextureScaleUtil.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/FullDisk.h"

namespace {

using namespace Engine;
using namespace Quillbarn::Util;
using TextureScaleUtil::Scaled;
using CaptureTest = Testing::DrawingTest;
using TextureScaleThreadTest = Testing::EngineTest;

constexpr Pixel Blue{0, 0, 255, 255};

Bitmap Noise(glm::ivec2 size) {
    Bitmap noise(size);
    for (Pixel& pixel : noise.Pixels()) std::ranges::generate(pixel, [] { return Random().Below(256); });
    return noise;
}

TEST_F(TextureScaleThreadTest, ThePixelsDoNotDependOnTheNumberOfThreads) {
    for (const glm::ivec2& size : {glm::ivec2(37, 23), {1, 1}}) {
        const Bitmap source = Noise(size);
        for (const bool bilinear : {false, true}) {
            const Bitmap alone = Scaled(source, {50, 10}, bilinear, 1);
            // 64 threads are more than the 10 rows of the result, so some have no row to work on.
            for (const int threads : {4, 64}) {
                EXPECT_TRUE(std::ranges::equal(Scaled(source, {50, 10}, bilinear, threads).Pixels(), alone.Pixels()));
            }
        }
    }
    // Of the three calls for each of the 4 combinations, the one with a single thread logs
    // nothing, which leaves 4 * 2 = 8.
    EXPECT_EQ(CountLogged("Scaleing Process End."), 8);
    EXPECT_THROW(Scaled(Bitmap(), {8, 8}, false, 4), std::exception);
}

TEST_F(TextureScaleThreadTest, NearestPicksAndBilinearBlends) {
    const Bitmap source = Noise({8, 8});
    Texture texture(source);
    TextureScaleUtil::ChangeScale(&texture, 4, 4, false);
    // Halving 8 to 4 doubles the coordinates, so (3, 1) reads (6, 2).
    EXPECT_EQ(texture.Pixels().At(3, 1), source.At(6, 2));
    TextureScaleUtil::ChangeScale(&texture, 4, 0);
    EXPECT_EQ(TakeError("height 가"), 1);

    Bitmap ramp({2, 1});
    ramp.At(1, 0) = {200, 100, 0, 40};
    // Column 3 of 4 falls at 0.75 between the two source pixels, and 0.75 of 200, 100 and 40 is
    // 150, 75 and 30.
    EXPECT_EQ(Scaled(ramp, {4, 1}, true, 1).At(3, 0), (Pixel{150, 75, 0, 30}));
}

TEST_F(CaptureTest, AScreenshotIsSavedInsideItsFolderOrFailsAloud) {
    ScreenShotUtil::SaveScene(dataFolder.PathOf("shots/"), "shot", Camera::Main(), 32);
    EXPECT_EQ(Bitmap::Read(dataFolder.PathOf("shots/shot.png")).At(31, 31), Blue);

    ScreenShotUtil::SaveScene(dataFolder.PathOf("shots"), "../escaped", Camera::Main(), 32);
    {
        const Testing::FullDisk full;
        ScreenShotUtil::SaveScene(dataFolder.PathOf("shots"), "second", Camera::Main(), 32);
    }
    // One error is for the name that climbs out of the folder and one for the full disk.
    EXPECT_EQ(TakeError("[ScreenShotUtil.SaveScene]"), 2);
    EXPECT_EQ(CountLogged("화면 저장을 완료했습니다."), 1);
    EXPECT_FALSE(Camera::Main()->Target());
}

TEST_F(CaptureTest, ReadingBackCountsFromTheTopAndIsClipped) {
    const auto target = std::make_shared<RenderTarget>(glm::ivec2(8));
    TextureExtension::Capture(target, Camera::Main(), LayerMask{0});
    EXPECT_TRUE(Camera::Main()->CullingMask().Contains(0));

    Texture copy(Bitmap({16, 16}));
    TextureExtension::Picture(target.get(), &copy, Rect{6, 4, 100, 10}, 1, 1);  // reads from y = 16 - 14
    // A position that is not a number and extreme offsets must copy nothing, so the count stays at
    // the 2 columns and 6 rows of the first call.
    TextureExtension::Picture(target.get(), &copy, Rect{std::nanf(""), 0, 1e30f, 16}, INT32_MAX, INT32_MIN);
    EXPECT_EQ(std::ranges::count(copy.Pixels().Pixels(), Blue), 2 * 6);
    EXPECT_EQ(copy.Pixels().At(2, 6), Blue);
}

}  // namespace
