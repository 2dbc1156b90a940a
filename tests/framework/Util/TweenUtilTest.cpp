/*
 * Checks the job service that drives tweens, then the tweens, loops and easing formulas built on
 * it. Adding a job steps it at once, and later frames step it again until it returns false, is
 * removed or loses its target. A shared callback gathers the keys of jobs that ended by
 * themselves, which tells a finish from a silent removal. Time is moved by hand, so positions and
 * ratios can be worked out exactly.
 */
#include <gmock/gmock.h>

#include "engine/Core/Time.h"
#include "engine/Render/Material.h"
#include "engine/UI/Image.h"
#include "framework/Util/Animation/EaseUtil.h"
#include "framework/Util/Animation/TweenUtil.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Quillbarn::Util;
using namespace Quillbarn::Util::TweenUtil;
using Testing::Near;

struct Job final : IJob {
    explicit Job(std::function<bool()> step) : step(std::move(step)) {}
    // True asks for another step, and false ends the job and reports its key.
    bool Step() override { return step(); }
    std::function<bool()> step;
};

/// Claims a key of its own choosing.
struct KeyedJob final : IJob {
    KeyedJob(int key, int& steps) : key(key), steps(steps) {}
    // The counter stays positive, so this job does not end by itself.
    bool Step() override { return ++steps > 0; }
    int Key() const override { return key; }
    int key;
    int& steps;
};

class TweenUtilTest : public Testing::EngineTest {
protected:
    int Add(std::function<bool()> step) { return UpdateService::AddJob(std::make_shared<Job>(std::move(step)), done); }

    Graphic& target = Object::Create("Target").AddComponent<Image>();
    std::vector<int> doneKeys;
    DoneCallback done = [this](int key) { doneKeys.push_back(key); };
};

TEST_F(TweenUtilTest, JobsMayFailOrRemoveThemselvesAndOthersWithinAPass) {
    // Every job takes its first step while being added, before its key is known here. The flag
    // keeps the later ones harmless until all have been registered.
    bool begun = false;
    int victimSteps = 0;
    int remover = 0;
    int victim = 0;
    const int atOnce = Add([] { return false; });
    Add([&] { return begun ? throw std::runtime_error("burnt") : true; });
    // Removes itself and a job whose turn comes later in the same pass. Its own false result must
    // not be reported afterwards.
    remover = Add([&] { return !begun || !(UpdateService::RemoveJob(remover) && UpdateService::RemoveJob(victim)); });
    victim = Add([&] { return ++victimSteps > 0; });
    const int last = Add([&] { return !begun; });
    begun = true;
    Step(2);
    // The job that threw and the two removed ones are absent. Just the two that returned false are
    // reported.
    EXPECT_THAT(doneKeys, testing::ElementsAre(atOnce, last));
    // The one step comes from being added, as the victim is gone before the pass reaches it.
    EXPECT_EQ(victimSteps, 1);
    EXPECT_EQ(TakeError("burnt"), 1);
    EXPECT_THROW(UpdateService::AddJob(nullptr), std::invalid_argument);
}

TEST_F(TweenUtilTest, AJobWithATakenKeyReplacesTheOldOneSilently) {
    int oldSteps = 0;
    int newSteps = 0;
    EXPECT_EQ(UpdateService::AddJob(std::make_shared<KeyedJob>(7, oldSteps), done), 7);
    EXPECT_EQ(UpdateService::AddJob(std::make_shared<KeyedJob>(7, newSteps), done), 7);
    Step(2);
    EXPECT_EQ(oldSteps, 1);
    // One step on being added and two from the frames. The replaced job stopped at its first, and
    // neither replacement nor removal calls back.
    EXPECT_EQ(newSteps, 3);
    EXPECT_TRUE(UpdateService::RemoveJob(7));
    EXPECT_FALSE(UpdateService::RemoveJob(7));
    Step();
    EXPECT_EQ(newSteps, 3);
    EXPECT_THAT(doneKeys, testing::IsEmpty());
}

TEST_F(TweenUtilTest, JobsOutliveTheirRunner) {
    int steps = 0;
    Add([&] { return ++steps > 0; });
    Find("UpdateService").Destroy();
    Step(5);
    // One step came from adding and one more followed the destruction, after which the job rests.
    EXPECT_EQ(steps, 2);
    // Adding any job brings a runner back, and the waiting job goes on with it.
    Add([] { return false; });
    Object::Create("Second").AddComponent<UpdateService>();
    Step();
    EXPECT_EQ(steps, 3);
    // A second service removes itself. Otherwise the job would be stepped twice in a frame.
    EXPECT_TRUE(Find("Second").Components().empty());
}

TEST_F(TweenUtilTest, ATweenWritesItsStartAtOnceAndItsEndExactly) {
    const Token token = TweenPosition(target, Vec3(2, 0, 0), Vec3(10, 0, 0), {false, 2}, done);
    // True makes the tween go there and back within its two seconds: black at one second, the
    // original white at the end.
    TweenColor(target, Colors::Black, {true, 2});
    EXPECT_EQ(target.Object().Position().x, 2);
    RunFor(1);
    EXPECT_TRUE(Near(target.Object().Position(), {6, 0, 0}));
    EXPECT_NEAR(target.Color().r, 0, 1e-3);
    RunFor(1.1);
    // The last step writes the target itself, so the comparison needs no tolerance.
    EXPECT_EQ(target.Object().Position().x, 10);
    EXPECT_EQ(target.Color(), Colors::White);
    EXPECT_THAT(doneKeys, testing::ElementsAre(token.Value));
    EXPECT_FALSE(token.Stop());
}

TEST_F(TweenUtilTest, LoopsRunOnTheirOwnClockAndRotationsGoByEulerAngles) {
    Time::SetScale(0);
    Params unscaled(TimeType::Unscale);
    unscaled.secDuration = 2;
    // The angles are blended as numbers, from 350 down to 10 and not across zero. After three
    // seconds the second round is half done, at 180.
    const Token loop = LoopRotation(target, FromHeading(350), FromHeading(10), unscaled);
    // A loop without duration leaves the scale at 1.
    LoopScale(target, Vec3(5), {false, 0});
    RunFor(3);
    EXPECT_NEAR(target.Object().EulerAngles().y, 180, 0.1);
    EXPECT_EQ(target.Object().LocalScale(), Vec3(1));
    EXPECT_TRUE(loop.Stop());
    EXPECT_THROW(Params(TimeType{9}), std::out_of_range);
}

TEST_F(TweenUtilTest, AMissingTargetThrowsAndADestroyedOneEndsTheTween) {
    const Ref<Component> none;
    // The two messages tell the cases apart: a missing goal to look at, and a missing component to
    // move.
    EXPECT_THAT([&] { TweenLookAt(target, none, {false, 1}); },
                testing::ThrowsMessage<std::exception>(Except_FromNull));
    EXPECT_THAT([&] { TweenLocalPosition(none, Vec3(1), {false, 1}); },
                testing::ThrowsMessage<std::exception>(Except_ToNull));

    TweenLocalRotation(target, Vec3(0, 90, 0), {false, 5}, done);
    LoopManual(
        Ref<Graphic>(target), {true, 1}, [](Ref<Graphic>& graphic, float r) { graphic->SetColor({r, r, r}); }, done);
    target.Object().Destroy();
    Step(2);
    // Losing the target counts as an end, so both jobs report their keys and do not write to the
    // destroyed object.
    EXPECT_EQ(doneKeys.size(), 2u);
}

TEST_F(TweenUtilTest, LocalFormsCountFromTheParentAndLooksFromWhereTheTargetStands) {
    Object& cart = Object::Create("Cart");
    cart.SetPosition({0, 0, 10});
    // Turned by 90 degrees, the cart's forward axis points along world x, so the local (0, 0, 2)
    // is (2, 0, 10) in the world.
    cart.SetRotation(FromHeading(90));
    Object& moved = target.Object();
    moved.SetParent(&cart, Object::Keep::LocalPose);
    Graphic& post = Object::Create("Post").AddComponent<Image>();
    // With no duration the end is written during the call, so no frame has to pass between the
    // checks.
    const Params atOnce{false, 0};

    TweenLocalPosition(target, Vec3(0, 0, 2), atOnce);
    EXPECT_TRUE(Near(moved.Position(), {2, 0, 10}));
    // Seen from the local (0, 0, 2) the goal lies along local x, which the turned cart maps to
    // backward in the world.
    TweenLocalLookAt(target, Vec3(5, 0, 2), atOnce);
    EXPECT_TRUE(Near(moved.Forward(), -Axis::Forward));
    TweenLookAt(target, Vec3(-5, 0, 10), atOnce);
    EXPECT_TRUE(Near(moved.Forward(), -Axis::Right));
    TweenPosition(target, post, atOnce);
    EXPECT_TRUE(Near(moved.Position(), Vec3(0)));
}

TEST_F(TweenUtilTest, ACurveEasesAllButTheEndAndALateBeginningGivesNegativeRatios) {
    std::vector<float> ratios;
    const auto note = [&ratios](int&, float ratio) { ratios.push_back(ratio); };
    const Token eased = TweenManual(0, Params(TimeType::Scale).SetCurve(Curve::Linear(0, 0.25f, 1, 0.75f)), note, done);
    RunFor(1.9);
    EXPECT_TRUE(eased.IsValid()) << "a second for each key";
    RunFor(0.2);
    EXPECT_EQ(ratios.at(0), 0.25f);
    // The curve ends at 0.75, yet the last call passes exactly 1, so a tween reaches its goal
    // whatever the curve says.
    EXPECT_EQ(ratios.back(), 1);

    // Places the beginning one second ahead. Half a second later the ratio is (0.5 - 1) / 2 =
    // -0.25, passed on without a lower limit.
    Params late(eased, 1);
    late.secDuration = 2;
    TweenManual(std::make_shared<ManualJob<int>>(0, note), late);
    RunFor(0.5);
    EXPECT_NEAR(ratios.back(), -0.25f, 1e-3f);
    EXPECT_THROW(TweenManual(JobPointer(), late), std::invalid_argument);
    EXPECT_THROW(LoopManual(0, late, nullptr, done), std::invalid_argument);
}

TEST_F(TweenUtilTest, AMaterialsLoopEndsWithTheMaterial) {
    auto material = std::make_unique<Material>();
    const Token loop = LoopColor(*material, Colors::Black, Colors::White, {true, 2});
    RunFor(2.5);
    // There and back takes two seconds, so at 2.5 the second round is halfway up its first half.
    EXPECT_NEAR(material->MainColor().g, 0.5f, 1e-3f);
    material.reset();
    Step();
    EXPECT_FALSE(loop.IsValid());
}

TEST(EaseUtilTest, FormulasAreUnpinnedAndBlendAndSample) {
    using namespace EaseUtil;
    // The plain formula gives 2 to the power -10 at zero, and the ends are not forced to 0 or 1.
    EXPECT_FLOAT_EQ(ExpoIn(0), 0.0009765625f);
    EXPECT_FLOAT_EQ(Functions[12](1), 0.9990234375f);
    EXPECT_NEAR(ElasticOut(0.2f), 1.125f, 1e-5f);
    EXPECT_EQ(Interpolate(EaseType::Linear, 2), 2);
    // The first formula fills the first half and the second the other: at 0.25 the inner ratio is
    // 0.5, its square 0.25, and half of that 0.125.
    EXPECT_FLOAT_EQ(Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f);
    EXPECT_THROW(Interpolate(EaseType{21}, 0), std::out_of_range);

    Curve curve;
    ToAnimationCurve(&curve, EaseType::Linear, 4, WeightedMode::Both);
    // Four means intervals, not keys, so the third key stands at 2 / 4.
    EXPECT_EQ(curve.Keys().at(2).time, 0.5f);
    EXPECT_NEAR(curve.Evaluate(0.6f), 0.6f, 1e-4f);
}

}  // namespace
