/*
 * Checks clips, state layers and controller assets by playing them for a set time and then reading
 * joint positions or the names of playing states. Most tests build one actor through `Make`,
 * either from a controller written in the test or from a shipped one. The actor has no model of
 * its own, so `PlaceOf` samples its pose on the chef's joints. The last two tests play nothing:
 * one parses faulty controllers, the other compares shipped clips with their models.
 */
#include <gmock/gmock.h>

#include "engine/Animation/Animator.h"
#include "engine/Assets/Model.h"
#include "engine/Core/JsonTree.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Testing::Near;

// Receives the clip events that call "Impulse" on the actor, and keeps their arguments in the
// order of arrival.
class CueCounter : public Component {
public:
    std::vector<int> impulses;

    void Impulse(int kind) { impulses.push_back(kind); }
    ENGINE_OPERATIONS(CueCounter, Component, Impulse)
};

ENGINE_COMPONENT(CueCounter)

class AnimatorTest : public Testing::EngineTest {
protected:
    /// `controller` is JSON: a quoted path, or a controller written in place.
    Animator& Make(const std::string& controller) {
        // The controller text is pasted in as it stands, so a path must bring its own quotes. The
        // scene has to be written before it is loaded.
        WriteAsset("scenes/Actor.json",
                   R"([{"name": "Actor", "CueCounter": {}, "Animator": {"controller": )" + controller + "}}]");
        LoadScene("Actor");
        return Find<Animator>("Actor");
    }

    /// Where a joint's pivot is in the chef's present pose.
    Vec3 PlaceOf(const Animator& animator, std::string_view joint) {
        std::array<Mat4, Model::MaxJoints> pose;
        animator.SamplePose(*chef, pose);
        const int index = chef->FindJoint(joint);
        // The pose matrix carries the joint's pivot from its place at rest to its present place.
        // An unknown joint gives a negative index, which `at` turns into an exception instead of a
        // stray read.
        return Vec3(pose.at(index) * Vec4(chef->Joints().at(index).pivot, 1.f));
    }

    static Clip ParseClip(std::string_view text) {
        return Clip::Parse(FieldReader(ParseJson(text), ReadContext("clip")));
    }

    Asset<Model> chef = Asset<Model>::Load("People/Chef");
};

TEST_F(AnimatorTest, ClipsPassThroughTheirKeysWithoutOvershoot) {
    // Joint "b" mirrors "a" and runs a quarter of the 4-second lap, one second, ahead of it.
    const Clip clip = ParseClip(R"({"length": 4, "loop": true, "joints": {
        "a": {"times": [0.5, 1, 2], "move": [[0, 0, 0], [1, 0, 0], [1, 2, 0]]},
        "b": {"mirror": "a", "shift": 0.25}}})");
    const auto move = [&](const char* joint, float time) { return clip.Sample(*clip.Find(joint), time).move; };
    EXPECT_TRUE(Near(move("a", 1), {1, 0, 0}));
    EXPECT_TRUE(Near(move("a", 1.5f), {1, 1, 0}));
    // The gap from the last key at 2 to the first key of the next lap at 4.5 is 2.5 long. 3.25
    // lies halfway through it, so the result is midway between (1, 2, 0) and (0, 0, 0).
    EXPECT_TRUE(Near(move("a", 3.25f), {0.5f, 1, 0}));
    EXPECT_TRUE(Near(move("a", 3.9999f), move("a", 0)));
    // At time 1 the shifted joint shows what "a" has at time 2, (1, 2, 0), with x negated.
    EXPECT_TRUE(Near(move("b", 1), {-1, 2, 0}));
}

TEST_F(AnimatorTest, StatesCrossFadeAndLayersCoverOnlyTheirJoints) {
    // Each layer ends in a state without conditions, which it falls back to when no other applies.
    Animator& animator = Make(R"({"parameters": {"Up": false, "Wave": false}, "layers": [
        [{"name": "Up", "when": ["Up"], "fade": 1, "clip": {"joints": {"root": {"move": [0, 2, 0]}}}}, {"name": "Down"}],
        [{"name": "Wave", "when": ["Wave"], "fade": 0, "clip": {"joints": {"armR": {"turn": [0, 0, 180]}}}}, {"name": "Free"}]]})");
    // Both places are taken before any parameter changes, as the base for the sums below.
    const Vec3 shoulder = PlaceOf(animator, "armR"), hand = PlaceOf(animator, "handR");

    animator.SetBool("Up", true);
    Step(30);
    // Thirty frames are half of the one-second fade, so the root has risen by 1 of its 2 units.
    EXPECT_TRUE(Near(PlaceOf(animator, "handR"), hand + Vec3(0, 1, 0)));

    animator.SetBool("Wave", true);
    Step(60);
    // By now the fade is over and the full rise of 2 applies. The wave has no fade, and its half
    // turn about z negates the x and y of the hand's offset from the shoulder. The two layers add
    // up because they move different joints.
    EXPECT_TRUE(Near(PlaceOf(animator, "handR"), shoulder + (hand - shoulder) * Vec3(-1, -1, 1) + Vec3(0, 2, 0)));
}

TEST_F(AnimatorTest, AGlanceTurnsTheFaceToTheViewerFromEitherSide) {
    Animator& animator = Make(R"({"glance": 40, "layers": [[{"name": "Still"}]]})");
    // These headings turn the actor side-on in opposite directions, so the head has to turn a
    // different way in each case to bring the eyes towards negative z.
    for (const float heading : {90.f, 270.f}) {
        animator.Object().SetRotation(FromHeading(heading));
        EXPECT_LT((animator.Object().Rotation() * PlaceOf(animator, "eyes")).z, -0.1f) << heading;
    }
}

TEST_F(AnimatorTest, ThePlayerFinishesOneShotsAndLiesUntilToldToRise) {
    Animator& player = Make("\"Player\"");
    player.SetBool("Harvesting", true);
    player.SetTrigger("OnGather");
    RunFor(0.4);
    EXPECT_TRUE(player.IsPlaying("Gather"));
    RunFor(0.4);
    // "Pull" follows "Gather" without a further trigger, while "Harvesting" is set.
    EXPECT_TRUE(player.IsPlaying("Pull"));

    player.SetTrigger("OnGather");
    Step();
    player.SetFloat("MoveSpeed", 3);
    player.SetTrigger("OnAttack");
    Step();
    // Both must be playing at once: the attack doesn't stop the walk, and moving has cut the new
    // gathering short.
    EXPECT_TRUE(player.IsPlaying("Walk") && player.IsPlaying("Attack"));

    player.SetTrigger("OnDie");
    RunFor(3);
    // Three seconds on, the state is still "Die", so it doesn't end by itself.
    EXPECT_TRUE(player.IsPlaying("Die"));
    player.SetTrigger("OnRise");
    Step();
    EXPECT_TRUE(player.IsPlaying("Rise"));
    RunFor(1);
    // "MoveSpeed" is still 3, so rising leads to walking and not to rest.
    EXPECT_TRUE(player.IsPlaying("Walk"));
}

TEST_F(AnimatorTest, AnEmployeeWakesWithAStartAndHeedsTriggersSetMeanwhile) {
    Animator& employee = Make("\"Employee\"");
    employee.SetBool("IsSleep", true);
    employee.SetTrigger("OnGather");
    employee.SetTrigger("OnAttack");
    // A trigger that is reset before it is used must not count, unlike "OnGather", which stays set
    // through the sleep.
    employee.ResetTrigger("OnAttack");
    RunFor(5);
    EXPECT_TRUE(employee.IsPlaying("Sleep"));
    employee.SetBool("IsSleep", false);
    // The states must come in this order, each within its own limit of 0.7. "Gather" shows that
    // the trigger set during the sleep was kept.
    for (const char* state : {"Wake", "Gather", "Idle"}) {
        EXPECT_TRUE(RunUntil([&] { return employee.IsPlaying(state); }, 0.7)) << state;
    }
}

TEST_F(AnimatorTest, APooledBoarComesBackAlive) {
    Animator& boar = Make("\"Boar\"");
    boar.SetTrigger("isDead");
    boar.SetTrigger("isHit");
    RunFor(2);
    EXPECT_TRUE(boar.IsPlaying("Die"));
    // With 0 frames the object is switched off and on again with no step between, as when a pool
    // reuses it at once. With 3 the engine runs while it is away.
    for (const int framesAway : {0, 3}) {
        boar.Object().SetActive(false);
        Step(framesAway);
        boar.Object().SetActive(true);
        Step();
        EXPECT_TRUE(boar.IsPlaying("Idle"));
    }
}

TEST_F(AnimatorTest, EventsFireOnceALapAtTheStatesSpeed) {
    Animator& animator = Make(R"({"parameters": {"Pace": 0.0}, "layers": [[
        {"name": "Go", "when": ["Pace > 0"], "speed": 0.5, "speedBy": "Pace", "clip": {"length": 0.5, "loop": true,
         "events": [{"time": 0, "call": "Impulse", "with": 1}, {"time": 0.499, "call": "Impulse", "with": 2}]}},
        {"name": "Rest"}]]})");
    // The speed is 0.5 times a pace of 4, so 2, and the clip of 0.5 seconds takes 0.25.
    animator.SetFloat("Pace", 4);
    RunFor(0.6);
    // In 0.6 seconds laps begin at 0, 0.25 and 0.5, which gives three calls with 1. The event at
    // 0.499 falls just before the end of each of the two full laps, which gives two calls with 2.
    EXPECT_THAT(Find<CueCounter>("Actor").impulses, ::testing::ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(AnimatorTest, AHandReachesForItsTarget) {
    Animator& animator = Make("{}");
    Object& target = Object::Create("Target");
    const Vec3 shoulder = PlaceOf(animator, "armL");
    // The target is straight ahead of the shoulder, so the line from shoulder to hand must point
    // forward. Only the direction is compared, so the arm's length doesn't matter.
    target.SetPosition(shoulder + Vec3(0, 0, 5));
    animator.SetReach("handL", target, 1);
    EXPECT_TRUE(Near(Normalized(PlaceOf(animator, "handL") - shoulder), Axis::Forward));
}

TEST_F(AnimatorTest, FaultyControllersAndClipsAreRefused) {
    // Each layer is paired with a piece of the message it must cause, so a refusal for some other
    // reason fails the test.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name": "A", "when": ["Tpyo"]}, {"name": "B"}])", "Tpyo"},
        {R"([{"name": "A", "when": ["Go"]}, {"name": "B"}])", "does not loop"},
        {R"([{"name": "A", "when": ["Speed > fast"]}, {"name": "B"}])", "number"},
        {R"([{"name": "A", "when": ["Speed > 1"]}])", "without conditions"},
        {R"([{"name": "A", "clip": "Missing"}])", "clips/Missing.json"},
        {R"([{"name": "A", "clip": {"times": [0], "joints": {"a": {"move": [[0, 0, 0], [1, 1, 1]]}}}}])",
         "one key for each"},
        {R"([{"name": "A", "clip": {"times": [1, 0], "joints": {"a": {"move": [[0, 0, 0], [1, 1, 1]]}}}}])",
         "must rise"},
    };
    for (const auto& [layer, message] : cases) {
        // Every case gets the same two parameters, a trigger "Go" and a number "Speed", so that
        // the fault lies in the layer alone.
        const Json json =
            ParseJson(R"({"parameters": {"Go": "trigger", "Speed": 0.0}, "layers": [)" + std::string(layer) + "]}");
        EXPECT_THAT([&] { AnimatorController::Parse(FieldReader(json, ReadContext("controller"))); },
                    ::testing::ThrowsMessage<DataError>(::testing::HasSubstr(message)));
    }
}

// Tracks of missing joints are passed over when played, so a misspelt joint shows up only here.
TEST_F(AnimatorTest, ShippedClipsKeyOnlyJointsThatTheirModelsHave) {
    const std::pair<const char*, const char*> casts[] = {
        {"Player", "People/Chef"},
        {"Employee", "People/Cook"},
        {"Customer", "People/CustomerA"},
        {"PasserBy", "People/CustomerB"},
        {"Cattle", "Animals/Calf"},
        {"Boar", "Animals/Boar"},
        {"Duck", "Animals/Duckling"},
        {"Hen", "Animals/Hen"},
        {"Butterfly", "Animals/Butterfly"},
        {"BigFish", "Animals/BigFish"},
        {"Trap", "Stations/Trap"},
        {"Building", "Stations/Slaughterhouse"},
        {"Logo", "Props/Crate"},
        {"Windmill", "Buildings/Windmill"},
        {"Carousel", "Fair/Carousel"},
    };
    for (const auto& [controller, modelName] : casts) {
        const auto model = Asset<Model>::Load(modelName);
        for (const auto& layer : Asset<AnimatorController>::Load(controller)->layers) {
            for (const auto& state : layer) {
                // A state may have no clip, like the resting states in the tests above, and then
                // has no joints to check.
                if (!state.clip) continue;
                for (const Clip::Track& track : state.clip->tracks) {
                    // `FindJoint` gives a negative index for a joint that the model lacks. The
                    // check doesn't stop at the first failure, so one run lists every wrong joint
                    // with its controller and state.
                    EXPECT_GE(model->FindJoint(track.joint), 0)
                        << controller << " " << state.name << " " << track.joint;
                }
            }
        }
    }
}

}  // namespace
