#pragma once

#include <span>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Curve.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// What particles move with once they are born.
enum class SimulationSpace { Local, World, Custom };
ENGINE_ENUM(SimulationSpace, Local, World, Custom)

/// Which scale sizes the effect: the object's in the world, its own alone, or only that of the shape it emits from.
enum class ScalingMode { Hierarchy, Local, Shape };
ENGINE_ENUM(ScalingMode, Hierarchy, Local, Shape)

enum class SheetAnimation { WholeSheet, SingleRow };
ENGINE_ENUM(SheetAnimation, WholeSheet, SingleRow)

/// Plays the tiles of a texture over a particle's life. Rows count from the top.
struct TextureSheet {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;
    Curve frameOverTime = Curve::Linear(0.f, 0.f, 1.f, 1.f);  ///< Over a life; 1 is once through the tiles.
    float startFrame = 0.f;
    ENGINE_RECORD(enabled, tilesX, tilesY, animation, rowIndex, frameOverTime, startFrame)

    /// Left, bottom, right and top of the tile shown at an age from 0 to 1; the whole texture when not enabled.
    Vec4 TileAt(float age) const;
};

/// A live particle as it is now.
struct Particle {
    Vec3 position{0.f};  ///< In the system's simulation space.
    Vec2 size{0.f};
    float rotation = 0.f;  ///< Degrees, clockwise.
    Color color;
    float remainingLifetime = 0.f;
    float startLifetime = 0.f;

    float Age() const { return 1.f - remainingLifetime / startLifetime; }
};

/// Emits particles along its object's y axis; a `ParticleRenderer` beside it shows them. A particle's flight is a
/// formula of its age, so it costs nothing until it is looked at, and an idle system costs nothing at all.
/// Pairs of numbers are ranges that each particle draws from.
class ParticleSystem : public Component {
public:
    /// Advances every system that is playing or has live particles. The frame calls this.
    static void StepAll();

    /// Starts emitting: from the beginning, or after `Simulate` from where that left off. A playing loop goes on.
    void Play(bool withChildren = true);
    /// Advances by hand, from time 0 with `restart`, and leaves the system paused. Flight does not depend on the
    /// length of the steps.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    bool IsPlaying() const { return !paused && (emitting || !seeds.empty()); }

    int ParticleCount() const { return static_cast<int>(seeds.size()); }
    /// Fills `out` with as many live particles as fit, oldest first, and gives their number.
    int GetParticles(std::span<Particle> out) const;
    /// From the simulation space to the world.
    Mat4 SpaceToWorld() const;

    bool playOnEnable = false;
    bool loop = false;
    float duration = 1.f;  ///< Seconds of emitting, and between the bursts of a loop.
    int burst = 0;         ///< Particles at the start.
    float rate = 0.f;      ///< Particles a second.
    float rateOverDistance = 0.f;
    int maxParticles = 64;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::World;
    Ref<Engine::Object> customSpace;
    ScalingMode scalingMode = ScalingMode::Hierarchy;

    float radius = 0.f;      ///< Of the disc that they start on.
    Vec2 spread{0.f, 25.f};  ///< Degrees from the y axis: 90 is a ring, up to 180 a ball.
    Vec2 speed{1.f};
    float gravity = 0.f;  ///< Metres a second squared, downwards.
    float drag = 0.f;     ///< The share of its speed that a particle loses, per second.
    Vec2 lifetime{1.f};
    Vec2 size{0.3f};
    float aspect = 1.f;  ///< Height over width.
    Vec2 rotation{0.f};
    Vec2 spin{0.f};             ///< Degrees a second.
    std::vector<Color> colors;  ///< Each particle takes one; white without any.
    Curve sizeOverLife;         ///< A factor for each age from 0 to 1; without keys it is 1 throughout.
    Curve alphaOverLife;        ///< Likewise.
    TextureSheet textureSheet;

private:
    /// What a particle is born with.
    struct Seed {
        double birth;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        float scale;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;

    template <class Function>
    void ForEach(bool withChildren, Function function);
    void Restart();
    void Wake();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Spawn(double birth);

    ENGINE_FIELDS(ParticleSystem, Component, playOnEnable, loop, duration, burst, rate, rateOverDistance, maxParticles,
                  useUnscaledTime, simulationSpace, customSpace, scalingMode, radius, spread, speed, gravity, drag,
                  lifetime, size, aspect, rotation, spin, colors, sizeOverLife, alphaOverLife, textureSheet)

    std::vector<Seed> seeds;
    double clock = 0.;
    float cycleTime = 0.f;
    float owed = 0.f;     ///< The fraction of a particle not yet emitted.
    float heading = 0.f;  ///< Of the last particle.
    Vec3 lastPosition{0.f};
    bool emitting = false;
    bool burstDue = false;
    bool paused = false;
    bool awake = false;  ///< Among those that the frame advances.
};

}  // namespace Engine
