/*
 * Checks the small helpers for maths, vectors, colours, object trees, rectangles, benchmarks and
 * icon folders, mainly where input is degenerate: zero divisors, NaN, inactive objects, null
 * targets. The pure calculations run as plain tests, whereas those that need scenes, logs or a
 * data folder use the engine fixture. There, a scene is described in JSON, the helper changes it,
 * and the objects are looked up again to see the result.
 */
#include <gmock/gmock.h>

#include "engine/Core/Files.h"
#include "engine/UI/Label.h"
#include "engine/UI/RawImage.h"
#include "framework/Util/BenchmarkUtil.h"
#include "framework/Util/Editor/AppleMultipleIconsHelper.h"
#include "framework/Util/Extensions/ColorExtensions.h"
#include "framework/Util/Extensions/ColorNames.h"
#include "framework/Util/Extensions/HierarchyExtensions.h"
#include "framework/Util/Extensions/TransformExtensions.h"
#include "framework/Util/Extensions/UIBehaviourExtensions.h"
#include "framework/Util/Extensions/VectorExtensions.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Quillbarn::Util;
using HelpersTest = Testing::EngineTest;

TEST(MathUtilTest, EveryInputHasAnAnswer) {
    using namespace MathUtil;
    // The whole-number form cuts 5.5 down to 5. The ratio is limited to 1, so the full integer
    // range does not overflow, and NaN gives 0.
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(INT32_MIN, INT32_MAX, 1.5f), INT32_MAX);
    EXPECT_EQ(MathUtil::Lerp(INT64_MIN, INT64_MAX, std::nan("")), 0);
    EXPECT_EQ(MathUtil::Repeat(-1.0, 3.0), 2);
    EXPECT_EQ(MathUtil::Repeat(7, 3, true), 1);
    EXPECT_EQ(MathUtil::Repeat(7, 0, false), 0);
    // The result wraps like 32-bit arithmetic, and a negative exponent leaves the initial 1.
    EXPECT_EQ(PowInt(2, 31), INT32_MIN);
    EXPECT_EQ(PowInt(5, -1), 1);
    // A range without length has no ratio, so the answer is set to 1 instead of dividing by zero.
    EXPECT_EQ(Calc_Percent_Between_A_and_B(2, 2, 2), 1);
    // From 10 down to 0, the value 2.5 lies at 75 percent, which is 175 between 100 and 200.
    EXPECT_EQ(Lerp_Percent_Between_A_and_B(10, 0, 2.5f, 100, 200), 175);

    unsigned over = 0;
    // UINT32_MAX has the same bits as a signed -1, so special handling of that divisor must not
    // reach unsigned types.
    EXPECT_EQ(DivRem(7u, UINT32_MAX, over), 0u) << "no minus one among the unsigned";
    // In C++ -3 % 2 is -1, so a comparison with 1 would miss negative odd numbers.
    EXPECT_TRUE(IsOdd(-3));
    double left = 0;
    // Floating-point quotients are rounded down: -3.5 becomes -4, and 7 - 8 leaves -1. The integer
    // vectors below round toward zero instead.
    EXPECT_EQ(DivRem(7.0, -2.0, left), -4);
    EXPECT_EQ(left, -1);
    glm::ivec3 remainder;
    // A zero divisor gives 0 and leaves the dividend as remainder. INT32_MIN / -1 does not fit
    // into 32 bits and is answered without the native division, which would be undefined.
    EXPECT_EQ(VectorExtensions::DivRem(glm::ivec3(7, 5, INT32_MIN), glm::ivec3(-2, 0, -1), remainder),
              glm::ivec3(-3, 0, INT32_MIN));
    EXPECT_EQ(remainder, glm::ivec3(1, 5, 0));
    EXPECT_EQ(VectorExtensions::Remainder(Vec2(-7, 7), Vec2(3, -3)), Vec2(-1, 1));
    // At one half the four points weigh 1, 3, 3 and 1 eighths, so x is (24 + 8) / 8 and y is (24 +
    // 24) / 8.
    EXPECT_EQ(VectorExtensions::CalcBezier(Vec2(0, 0), Vec2(0, 8), Vec2(8, 8), Vec2(8, 0), 0.5f), Vec2(4, 6));
}

TEST(VectorExtensionsTest, EachComponentIsTreatedAlone) {
    EXPECT_EQ(VectorExtensions::Divide(glm::ivec2(-7, 7), glm::ivec2(2, 0)), glm::ivec2(-3, 0));
    EXPECT_EQ(VectorExtensions::Remainder(glm::ivec2(-7, 7), glm::ivec2(2, 0)), glm::ivec2(-1, 7));
    EXPECT_EQ(VectorExtensions::Divide(VectorExtensions::Multiply(Vec4(1, 2, 3, 4), Vec4(3)), Vec4(2)),
              Vec4(1.5f, 3, 4.5f, 6));
    EXPECT_EQ(VectorExtensions::Clamp(Vec3(-1, 9, 0), Vec3(0, 0, 5), Vec3(2)), Vec3(0, 2, 5)) << "the minimum holds";
    EXPECT_EQ(VectorExtensions::SqrDistance(Vec2(1, 1), Vec2(4, 5)), 25);
    // The ratio is not limited. At 2 the weights are 1, -4 and 4, which gives -4 + 8 = 4.
    EXPECT_EQ(VectorExtensions::CalcBezier(Vec3(0), Vec3(1), Vec3(2), 2), Vec3(4));
}

TEST(ColorExtensionsTest, AlphaTakesPartOnlyWhenAsked) {
    using namespace ColorExtensions;
    EXPECT_EQ(Complementary(Color32{10, 200, 255, 128}), (Color32{245, 55, 0, 128}));
    // Without the flag, Min makes the result opaque, whereas the clamping functions below pass the
    // first colour's alpha through.
    EXPECT_EQ(Min(Color32{10, 20, 30, 40}, Color32{5, 25, 30, 50}, false), (Color32{5, 20, 30, 255}));
    // Channels are cut, not rounded: 127.5 becomes 127 and 1.5 becomes 1.
    EXPECT_EQ(ColorExtensions::Lerp(Color32{}, Color32{255, 3, 0, 100}, 0.5f, true), (Color32{127, 1, 0, 50}));
    EXPECT_EQ(ColorExtensions::Clamp01({1.5f, -0.2f, 0.5f, 2}, false), (Color{1, 0, 0.5f, 2}));
    EXPECT_EQ(Max(Color{0, 1, 0, 0.25f}, Color{1, 0, 0, 0.5f}, true), (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(Clamp(Color32{0, 50, 255, 0}, Color32{9, 9, 9, 9}, Color32{99, 99, 99, 99}, false),
              (Color32{9, 50, 99, 0}));
    // Alpha is ignored in the first call, giving 3, and wins in the second with 10.
    EXPECT_EQ(MinChannel(Color32{3, 4, 5, 1}, false) + MaxChannel(Color32{3, 4, 5, 10}, true), 13);
    EXPECT_EQ(GetAverage(Color32{255, 255, 255, 0}), 255);
    EXPECT_FLOAT_EQ(GetLuminosity(Colors::White), 1);
    EXPECT_EQ(GetLightness(Color32{255, 0, 0, 0}), 127);
    // Conversion limits 2 to 255 and turns NaN into 0, so green alone counts: 0.587 * 255 is cut
    // to 149.
    EXPECT_EQ(GetLuminosity_Y(Color32::From({0, 2, std::nanf(""), 1})), 149);
    EXPECT_EQ(MediumVioletRed.code, "#c71585");
    // Passing null must simply return, and the test passes by surviving the call.
    SetAlpha(nullptr, 1);
}

TEST_F(HelpersTest, SearchesDifferInWhatTheySkip) {
    using namespace HierarchyExtensions;
    Scenes::Add(
        R"([{ "name": "Bag", "children": [{ "name": "Slot1" }, { "name": "Slot1", "children": [{ "name": "Bag" }] },
                                                  { "name": "Slot2", "active": false, "children": [{ "name": "Slot3" }] }] }])");
    // The leading slash asks for the root object, as a second Bag lies deeper in the tree.
    Object& bag = Find("/Bag");
    // Names come back without the prefix, and the two Slot1 objects yield one entry. Slot3
    // disappears with the flag because its parent is inactive, though it is not so itself.
    EXPECT_THAT(GetChildNames(bag, "Slot", false), testing::ElementsAre("1", "2", "3"));
    EXPECT_THAT(GetChildNames(bag, "Slot", true), testing::ElementsAre("1"));
    EXPECT_EQ(GetChildsWithName(bag, "Slot1", true).size(), 2u);
    // This search begins with the object itself, while FindRecursive starts below it and so
    // reaches the inner Bag.
    EXPECT_EQ(GetChildWith(bag, "Bag"), &bag);
    EXPECT_EQ(FindRecursive(&bag, "Bag"), &Find("Slot1/Bag"));

    EXPECT_EQ(FindComponent<Image>(&bag, "Slot2"), nullptr);
    const Image& icon = Find("Slot3").AddComponent<Image>();
    // The path starts at the component's own object, so going up and down again leads back to it.
    EXPECT_EQ(FindComponent<Image>(&icon, "../Slot3"), &icon);
    SetLayerWithChildren(&bag, "UI");
    // The layer also reaches children below an inactive object.
    EXPECT_EQ(FindGameObject(&bag, "Slot2/Slot3")->Layer(), LayerNamed("UI"));
    SetLayerWithChildren(nullptr, 1);
    EXPECT_EQ(TakeError("This object is null !"), 1);
}

TEST_F(HelpersTest, RectanglesTakePresetsAndPicturesKeepTheirProportions) {
    using namespace UIBehaviourExtensions;
    Scenes::Add(R"([{ "name": "Window", "UIRect": { "size": [200, 100] }, "RectMask": {}, "Image": {} }])");
    auto& mask = Find<RectMask>("Window");
    SetFill(&mask, FillOrigin::Left, 0.25f);
    // Padding runs left, bottom, right, top. Showing a quarter from the left hides 150 of the 200
    // units on the right.
    EXPECT_EQ(mask.Padding(), Vec4(0, 0, 150, 0));
    // The last argument scales the rectangle first: half of 400 is hidden on the left and half of
    // 100 at the bottom.
    SetFill(&mask, FillOrigin::RightTop, 0.5f, {2, 1});
    EXPECT_EQ(mask.Padding(), Vec4(200, 50, 0, 0));
    EXPECT_THROW(SetFill(&mask, FillOrigin{15}, 1), std::out_of_range);

    TransformExtensions::SetAnchor(mask.Rectangle(), TransformExtensions::AnchorType::CenterStretch);
    EXPECT_EQ(mask.Rectangle().AnchorMax(), Vec2(0.5f, 1));
    // Moving the anchors leaves the size delta as it was.
    EXPECT_EQ(mask.Rectangle().SizeDelta(), Vec2(200, 100));

    auto& image = Find<Image>("Window");
    image.SetSprite(Asset<Sprite>::Adopt(Sprite("Tall", Bitmap({50, 300}))));
    // The picture is enlarged until both sides reach the minimum: 50 by 300 doubles. The maximum
    // below halves it so that both sides fit.
    SetNativeOrMinSize(&image, {100, 100});
    EXPECT_EQ(image.Rectangle().Size(), Vec2(100, 600));
    SetNativeOrMaxSize(&image, {100, 150});
    EXPECT_EQ(image.Rectangle().Size(), Vec2(25, 150));
}

TEST_F(HelpersTest, AFlippedRawImageHasNoNativeAreaAndALabelOffersItsTextsSize) {
    using namespace UIBehaviourExtensions;
    Scenes::Add(R"([{ "name": "Raw", "UIRect": {}, "RawImage": { "uvRect": [0, 0, 0.5, 1] } },
                    { "name": "Sign", "UIRect": { "size": [5, 7] }, "Label": { "text": "Soup" } }])");
    auto& raw = Find<RawImage>("Raw");
    raw.SetTexture(std::make_shared<Texture>(Bitmap({5, 8})));
    // Half of the texture's width is shown, so its native size is 2.5 by 8. A maximum does not
    // enlarge it.
    SetNativeOrMaxSize(&raw, {100, 100});
    EXPECT_EQ(raw.Rectangle().Size(), Vec2(2, 8)) << "halves go to the even neighbour";
    // Flipping leaves no positive native area to keep in proportion, so the given size is taken as
    // it is.
    SetUV(&raw, UVType::FlipX);
    SetNativeOrMinSize(&raw, {30, 20});
    EXPECT_EQ(raw.Rectangle().Size(), Vec2(30, 20));
    ClearAsset(&raw);
    EXPECT_FALSE(raw.Texture());

    // The flags choose width and height separately, so the height of 7 must stay.
    SetPreferredSize(&Find<Label>("Sign"), true, false);
    EXPECT_GT(Find<UIRect>("Sign").Size().x, 40);
    EXPECT_EQ(Find<UIRect>("Sign").Size().y, 7);
}

TEST_F(HelpersTest, LookingAboutTheVerticalAxisStaysUpright) {
    Object& chef = Object::Create("Chef");
    // The height of 50 is ignored, which leaves a look along negative x. An object looking at
    // itself has no direction, and the angle is then 0.
    TransformExtensions::LookAt_OnlyYAxis(chef, Vec3(-3, 50, 0));
    EXPECT_TRUE(Testing::Near(chef.Forward(), -Axis::Right));
    EXPECT_EQ(TransformExtensions::LookAngle_OnlyYAxis(chef, chef), 0);
}

TEST_F(HelpersTest, ABenchmarkRunsItsJobOrSaysThatThereIsNone) {
    unsigned sum = 0;
    // The index runs from 0 to 3, so the sum is 6 * 10. A job may also leave the index out, as the
    // next one does.
    BenchmarkUtil::Check("sum", 4, 10u, [&](unsigned index, unsigned weight) { sum += index * weight; });
    EXPECT_EQ(sum, 60u);
    BenchmarkUtil::Check("rest", 3, 20u, [&](unsigned weight) { sum -= weight; });
    EXPECT_EQ(sum, 0u);
    EXPECT_EQ(CountLogged("ticks, 4 times"), 1);
    BenchmarkUtil::Check("none", 1, std::function<void()>());
    EXPECT_EQ(TakeError("[BenchmarkUtil] none : job is null"), 1);
}

TEST_F(HelpersTest, IconFoldersAreListedAndCopiedButCannotLeaveTheirRoot) {
    for (const char* folder : {"a/b/Assets", "AppleIcons/B/Inner"}) Files::MakeFolder(dataFolder.PathOf(folder));
    // The folder "a" does exist beside AppleIcons, so the second line is refused for leaving the
    // root and not for being missing. The suffix is removed, the blank line skipped and AppIcon
    // added at the end.
    Files::Write(dataFolder.PathOf("AppleIcons/IconConfig.txt"), "A.appiconset\n../a\n\nB");
    Files::Write(dataFolder.PathOf("AppleIcons/B/Icon.png"), "pixels");
    AppleIconGeneratorV2::AppleMultipleIconsHelper icons(dataFolder.PathOf("a/b/Assets"));
    EXPECT_EQ(icons.AssetNames(), "A B AppIcon");
    EXPECT_EQ(TakeError("../a"), 1);
    icons.CopyAssetsToXCode(dataFolder.PathOf("Project"));
    EXPECT_EQ(Files::Read(dataFolder.PathOf("Project/B/Icon.png")), "pixels");
    // Copying takes the files directly inside an icon folder and does not descend.
    EXPECT_FALSE(Files::Exists(dataFolder.PathOf("Project/B/Inner")));
}

}  // namespace
