/*
 * Runs particle systems for known spans of time and compares counts, places and sizes with values
 * worked out by hand. Make splices fields into a scene whose emitter stands at x 5, and Oldest
 * reads one particle back, so a test can tell world positions from local ones.
 */
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Testing::Near;

class ParticleSystemTest : public Testing::EngineTest {
protected:
    static ParticleSystem& Make(const std::string& fields) {
        Scenes::Add(R"({"children": [{"name": "Effect", "at": [5, 0, 0], "ParticleSystem": {)" + fields + "}}]}");
        return Find<ParticleSystem>("Effect");
    }

    static Particle Oldest(const ParticleSystem& system) {
        Particle particle;
        EXPECT_EQ(system.GetParticles({&particle, 1}), 1);
        return particle;
    }
};

TEST_F(ParticleSystemTest, ABurstFliesStaysBehindItsEmitterAndEnds) {
    ParticleSystem& system =
        Make(R"("burst": 3, "spread": 0, "speed": 4, "gravity": 8, "sizeOverLife": [[0, 1], [1, 0]])");
    Step();
    EXPECT_EQ(system.ParticleCount(), 0);

    system.Play();
    RunFor(0.25);
    // Particles already out must not move along with the emitter: they stay at x 5. After 0.5 s
    // their height is 4 * 0.5 - 8 * 0.25 / 2 = 1.
    system.Object().SetPosition({0, 0, 0});
    RunFor(0.25);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_TRUE(Near(Oldest(system).position, {5, 1, 0}));
    EXPECT_NEAR(Oldest(system).size.x, 0.15f, 1e-3f);
    RunFor(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateAndItsLimitUntilDisabled) {
    ParticleSystem& system =
        Make(R"("playOnEnable": true, "loop": true, "rate": 10, "lifetime": 3, "maxParticles": 20)");
    // 1.55 s at 10 per second make 15 whole particles. At 2.55 s there would be 25, but the limit
    // holds them at 20.
    RunFor(1.55);
    EXPECT_EQ(system.ParticleCount(), 15);
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 20);
    // With a lifetime of 3 s, those born after 0.55 s would still be alive a second from here, so
    // a count of 0 means that disabling clears them.
    system.SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulatingByHandTakesItOutOfTheFrame) {
    ParticleSystem& system = Make(R"("burst": 1, "spread": 0, "simulationSpace": "Local")");
    system.Simulate(0.2f);
    RunFor(2);
    // The height comes from 0.2 + 0.3 s alone; the 2 s of frames between add nothing. x is 0
    // instead of 5 because local positions leave out the emitter's place.
    system.Simulate(0.3f, true, false);
    EXPECT_TRUE(Near(Oldest(system).position, {0, 0.5f, 0}));
}

TEST_F(ParticleSystemTest, EveryShippedEffectLoadsAndItsChildrenPlayWithIt) {
    for (const char* name : {"Confetti", "DustPuff", "DustTrail", "Hit", "Sparkle", "Splash", "Steam"}) {
        Object& effect = Instantiate(Templates::Load(std::string("Effects/") + name));
        effect.RequireComponent<ParticleSystem>().Play();
        effect.SetPosition({1, 0, 0});
        for (const auto& system : effect.GetComponentsInChildren<ParticleSystem>()) {
            EXPECT_TRUE(RunUntil([&] { return system->ParticleCount() > 0; }, 0.5)) << system->Object().Path();
        }
    }
}

TEST(TextureSheetTest, TilesCountFromTheTopLeft) {
    TextureSheet sheet{.enabled = true, .tilesX = 4, .tilesY = 2};
    // Of 8 tiles this picks number 5, in the second row and second column. Texture v grows upward,
    // so the lower row spans 0 to 0.5.
    EXPECT_EQ(sheet.TileAt(5.5f / 8), Vec4(0.25f, 0, 0.5f, 0.5f));
    sheet.animation = SheetAnimation::SingleRow;
    EXPECT_EQ(sheet.TileAt(0.9f), Vec4(0.75f, 0.5f, 1, 1));
}

}  // namespace
}  // namespace Engine
