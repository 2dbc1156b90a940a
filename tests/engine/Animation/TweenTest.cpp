/*
 * Runs tweens on a live object frame by frame and compares its position or scale with values
 * worked out by hand. The fixture's counter is handed to OnComplete or AppendCallback, so a test
 * can tell whether and how often a tween reported its end. The easing curves are checked apart
 * from this, as plain functions.
 */
#include "engine/Animation/Tween.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

class TweenTest : public Testing::EngineTest {
protected:
    Object& bill = Object::Create("Bill");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, AJumpPeaksMidwayAndLandsExactly) {
    // Midway the straight path is at (2, 0.15), and the jump height of 3 comes on top: 3.15.
    Tweens::Jump(bill, {4, 0.3f, 0}, 3, 1, 0.5f).OnComplete(count);
    RunFor(0.25);
    EXPECT_TRUE(Near(bill.Position(), {2, 3.15f, 0}));
    RunFor(0.25);
    EXPECT_EQ(bill.Position(), Vec3(4, 0.3f, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectIsThenAndYoyosBack) {
    Tweens::Move(bill, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, LoopMode::Yoyo).OnComplete(count);
    RunFor(0.5);
    bill.SetPosition({2, 0, 0});
    RunFor(1.75);
    // The tween starts at 1 s from x = 2 and reaches 10 at 2 s. At 2.25 s it is a quarter of the
    // way back: 10 - 0.25 * 8 = 8.
    EXPECT_TRUE(Near(bill.Position(), {8, 0, 0}));
    RunFor(0.75);
    EXPECT_TRUE(Near(bill.Position(), {2, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndSettles) {
    float least = 1;
    float most = 1;
    Tweens::PunchScale(bill, Vec3(0.2f), 0.3f);
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        least = std::min(least, bill.LocalScale().x);
        most = std::max(most, bill.LocalScale().x);
    }
    EXPECT_NEAR(most, 1.2f, 0.02f);
    EXPECT_LT(least, 0.95f);
    EXPECT_EQ(bill.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequencePlaysInOrderAndRestarts) {
    const Tween loop = Sequence(bill)
                           .Append(Tweens::Move(bill, {1, 0, 0}, 1).SetEase(Ease::Linear))
                           .Join(Tweens::Scale(bill, 2, 0.5f))
                           .AppendCallback(count)
                           .AppendInterval(1)
                           .SetLoops(Tween::Endless);
    RunFor(1.5);
    EXPECT_EQ(bill.LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 1);
    RunFor(1);
    // One round lasts 2 s, so 2.5 s is halfway through the second move, which starts from 0 again.
    EXPECT_TRUE(Near(bill.Position(), {0.5f, 0, 0}));
    loop.Kill();
    RunFor(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverComplete) {
    Object& coin = Object::Create("Coin");
    Tweens::Move(bill, {1, 0, 0}, 0.1f).OnComplete([&] {
        // The scale on the same object is due at the same time, so this kill has to silence a
        // tween that is just ending.
        Tweens::Kill(bill);
        coin.Destroy();
    });
    Tweens::Scale(bill, 2, 0.1f).OnComplete(count);
    Tweens::Spin(coin, {0, 360, 0}, 0.2f).OnComplete(count);
    RunFor(1);
    EXPECT_EQ(completions, 0);
}

TEST(EaseTest, EveryEaseIsUnbrokenAndHasItsKnownShape) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        }
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

}  // namespace
