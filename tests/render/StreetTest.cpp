#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/ModelRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

/// The engine's parts together, in a scene as full as the game's.
class StreetTest : public Testing::EngineTest {
protected:
    StreetTest() {
        Screen::SetDisplaySize({360, 640});
        LoadScene("Street");
    }

    /// How far the right leg has swung forwards, as a sine.
    static float StrideOf(const Object& person) {
        const Model& model = *person.RequireComponent<ModelRenderer>().Model();
        std::array<Mat4, Model::MaxJoints> pose;
        person.RequireComponent<Animator>().SamplePose(model, pose);
        return -pose.at(model.FindJoint("legR"))[1].z;
    }
};

TEST_F(StreetTest, FitsTheDrawingBudget) {
    Graphics::Screenshot();
    EXPECT_LE(Graphics::Statistics().draws, 100);
    EXPECT_LE(Graphics::Statistics().triangles, 150'000);
    EXPECT_GE(Graphics::Statistics().triangles, 40'000);
}

TEST_F(StreetTest, TheChefFollowsTheJoystickUntilACartStopsHim) {
    Object& chef = Find("Chef");
    chef.SetPosition({-1.85f, 0, 0});
    Input::Feed::FingerDown(0, {180, 250});
    Step();
    Input::Feed::FingerMove(0, {180, 330});
    RunFor(4);
    const float cartFront = Find("SoupCart").Position().z - 0.7f;
    EXPECT_NEAR(chef.Position().z, cartFront - 0.4f, 0.25f);
}

TEST_F(StreetTest, ACustomerWalksAroundTheShedWithSwingingLimbs) {
    Object& customer = Find("Stroller");
    NavAgent& agent = customer.RequireComponent<NavAgent>();
    const Vec3 beyondShed{-3.8f, 0, -3.4f};
    agent.SetDestination(beyondShed);

    float nearest = 100, forwards = 0, backwards = 0;
    EXPECT_TRUE(RunUntil([&] {
        customer.RequireComponent<Animator>().SetBool("IsMoving", LengthSquared(agent.Velocity()) > 0.1f);
        nearest = std::min(nearest, glm::distance(customer.Position(), Find("Shed").Position()));
        forwards = std::max(forwards, StrideOf(customer));
        backwards = std::min(backwards, StrideOf(customer));
        return agent.HasArrived();
    }));
    EXPECT_TRUE(Testing::Near(customer.Position(), beyondShed, 0.3f));
    EXPECT_GT(nearest, 1.2f);
    EXPECT_GT(forwards, 0.5f);
    EXPECT_LT(backwards, -0.5f);
}

TEST_F(StreetTest, TheShowcaseLoads) {
    LoadScene("Showcase");
    EXPECT_TRUE(Find<Animator>("Boar").IsPlaying("Idle"));
}

}  // namespace
