/*
 * Moves a Hero through trigger colliders and compares the exact list of callbacks that a physics
 * step makes. Doorbell components write each callback into the shared list heard, which HeardAt
 * clears before it steps the world once. What a step reports depends on the overlaps left by the
 * one before, so the order of the HeardAt calls within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/Core/Global.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> heard;

class Doorbell : public Component {
private:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Turns its own collider off from inside the callback, while the step is still handing out
        // events.
        if (switchesOff) RequireComponent<Collider>().SetEnabled(false);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void Note(std::string what, Collider& other) {
        heard.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }

    bool switchesOff = false;
    ENGINE_FIELDS(Doorbell, Component, switchesOff)
};
ENGINE_COMPONENT(Doorbell)

class PhysicsTest : public Testing::EngineTest {
protected:
    PhysicsTest() {
        Scenes::Add(R"([
            {"name": "Ground", "BoxCollider": {"size": [80, 1, 80], "center": [0, -0.5, 0]}},
            {"name": "A", "at": [5, 0, 0], "SphereCollider": {"radius": 1, "isTrigger": true}, "Doorbell": {}},
            {"name": "B", "at": [8, 0, 0], "turn": 45, "scale": 2, "BoxCollider": {"isTrigger": true}, "Doorbell": {}},
            {"name": "Hero", "CharacterController": {}}])");
    }

    static std::vector<std::string> HeardAt(Vec3 position) {
        Find("Hero").SetPosition(position);
        heard.clear();
        Global<PhysicsWorld>().Step();
        return heard;
    }
};

TEST_F(PhysicsTest, TriggersHearOfEnteringStayingAndLeavingByTheirTrueShape) {
    // This is sqrt(2) from A's centre: the bounding boxes overlap, but the sphere and the Hero do
    // not touch.
    EXPECT_THAT(HeardAt({4, 0, 1}), IsEmpty());
    EXPECT_THAT(HeardAt({4, 0, 0}), ElementsAre("A enter Hero", "A stay Hero"));
    EXPECT_THAT(HeardAt({5, 0, 0}), ElementsAre("A stay Hero"));
    EXPECT_THAT(HeardAt({9.6f, 0, 0}), ElementsAre("A exit Hero", "B enter Hero", "B stay Hero"));
    // Inside the upright box around the turned B, yet beyond its slanted face.
    EXPECT_THAT(HeardAt({9.1f, 0, 1.1f}), ElementsAre("B exit Hero"));
}

TEST_F(PhysicsTest, AVisitorThatIsSwitchedOffLeavesButATriggerThatIsSwitchedOffHearsNothing) {
    HeardAt({5, 0, 0});
    Find<Collider>("Hero").SetEnabled(false);
    EXPECT_THAT(HeardAt({5, 0, 0}), ElementsAre("A exit Hero"));

    Find<Collider>("Hero").SetEnabled(true);
    HeardAt({5, 0, 0});
    // Switched off, A gets no exit call and forgets the Hero, so it hears an enter again once it
    // is back.
    Find("A").SetActive(false);
    EXPECT_THAT(HeardAt({5, 0, 0}), IsEmpty());
    Find("A").SetActive(true);
    EXPECT_THAT(HeardAt({5, 0, 0}), ElementsAre("A enter Hero", "A stay Hero"));
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffCatchesOneOfTwoWhoComeTogether) {
    Scenes::Add(R"([
        {"name": "Snare", "at": [0, 0, 9], "SphereCollider": {"isTrigger": true}, "Doorbell": {"switchesOff": true}},
        {"name": "Boar", "at": [0, 0, 9], "row": {"count": 2, "step": [0.1, 0, 0]}, "NavAgent": {}, "SphereCollider": {}}])");
    // The first enter is followed by no stay and no second enter; which Boar is caught is left
    // open.
    EXPECT_THAT(HeardAt({}), ElementsAre(testing::StartsWith("Snare enter Boar")));
}

}  // namespace
