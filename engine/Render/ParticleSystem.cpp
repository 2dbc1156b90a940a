/*
 * Emits particles and works out where they are. A particle is stored as a seed, its state at
 * birth, and `GetParticles` computes the rest from its age, so nothing is integrated step by step.
 * `Play` restarts or resumes a system and puts it on the awake list; `StepAll` advances those on
 * the list and drops the ones that no longer play. `Simulate` advances a system directly and
 * leaves it paused. All systems share one random generator.
 */
#include "engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/Core/Global.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

struct ParticleWorld {
    std::vector<Ref<ParticleSystem>> awake;
    /// Apart from the game's, so that changing an effect never changes how a run goes.
    Generator chance;
};

float Sample(const Curve& curve, float age) {
    return curve.IsEmpty() ? 1.f : curve.Evaluate(age);
}

float Draw(Vec2 range) {
    return Global<ParticleWorld>().chance.Range(range.x, range.y);
}

template <class Function>
void ForEachBeneath(const Object& parent, Function& function) {
    for (const Object* child : parent.Children()) {
        if (auto* system = child->GetComponent<ParticleSystem>()) function(*system);
        ForEachBeneath(*child, function);
    }
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem)

Vec4 TextureSheet::TileAt(float age) const {
    if (!enabled) return {0.f, 0.f, 1.f, 1.f};
    const int across = std::clamp(tilesX, 1, 1024);
    const int down = std::clamp(tilesY, 1, 1024);
    const float progress = Repeat(frameOverTime.Evaluate(age) + startFrame, 1.f);
    // A 4 by 2 sheet at progress 0.6 shows frame 4. In the single-row mode the row wraps round,
    // and a negative one counts as 0.
    const int frame = animation == SheetAnimation::WholeSheet
                          ? FloorToInt(progress * static_cast<float>(across * down))
                          : std::max(rowIndex, 0) % down * across + FloorToInt(progress * static_cast<float>(across));
    const int tile = frame % (across * down);
    // Frames count from the top row, but texture height from the bottom. Frame 4 of a 4 by 2 sheet
    // is thus the bottom left tile, from (0, 0) to (0.25, 0.5).
    const Vec2 corner(tile % across, down - 1 - tile / across);
    return Vec4(corner, corner + 1.f) / Vec4(across, down, across, down);
}

void ParticleSystem::StepAll() {
    // Steps each system as well as filtering the list. Nothing called from `Advance` may wake a
    // system, since that would grow the list while it is being walked.
    std::erase_if(Global<ParticleWorld>().awake, [](const Ref<ParticleSystem>& system) {
        if (!system) return true;
        if (system->IsPlaying()) system->Advance(system->useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        system->awake = system->IsPlaying();
        return !system->awake;
    });
}

template <class Function>
void ParticleSystem::ForEach(bool withChildren, Function function) {
    function(*this);
    if (withChildren) ForEachBeneath(Object(), function);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (!system.Object().IsActiveInScene()) return;
        // A paused system that still emits resumes and a running loop carries on, while a running
        // one-shot starts over. Particles already in the air stay.
        if (!system.emitting || !(system.loop || system.paused)) system.Restart();
        system.paused = false;
        system.Wake();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [=](ParticleSystem& system) {
        if (restart) {
            system.seeds.clear();
            system.Restart();
        }
        system.paused = true;
        constexpr float Step = 0.1f;
        // Equal steps of at most a tenth of a second: 0.25 seconds become three of about 0.083.
        // Zero or less gives none, and the loop ends early once nothing emits or lives.
        const int steps = CeilToInt(seconds / Step);
        for (int i = 0; i < steps && (system.emitting || !system.seeds.empty()); ++i) {
            system.Advance(seconds / static_cast<float>(steps));
        }
    });
}

void ParticleSystem::Restart() {
    // The clock is left running, because the seeds still alive measure their age by it.
    emitting = burstDue = true;
    cycleTime = owed = 0.f;
    lastPosition = Object().Position();
}

void ParticleSystem::Wake() {
    // The flag mirrors membership of the list, so a system is not listed, and stepped, twice.
    if (!std::exchange(awake, true)) Global<ParticleWorld>().awake.emplace_back(*this);
}

void ParticleSystem::Advance(float seconds) {
    // Goes first: `EmitOver` finds the start of the step by counting back from the new clock.
    clock += seconds;
    if (emitting) EmitOver(seconds);
    std::erase_if(seeds, [this](const Seed& seed) { return clock - seed.birth >= seed.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
    const double start = clock - seconds;
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < std::min(burst, maxParticles); ++i) Spawn(start);
    }
    // A one-shot emits only for what is left of its duration, even when the step runs past it.
    const float span = loop ? seconds : std::min(seconds, duration - cycleTime);
    owed += rate * span;
    if (rateOverDistance > 0.f) {
        const Vec3 position = Object().Position();
        owed += rateOverDistance * glm::distance(position, std::exchange(lastPosition, position));
    }
    if (owed >= 1.f) {
        const int count = std::min(FloorToInt(owed), maxParticles);
        // Births are spread over the step, so that a slow frame does not release clumps: two over
        // 0.1 seconds are born at 0.05 and 0.1.
        for (int i = 1; i <= count; ++i) Spawn(start + static_cast<double>(span) * i / count);
        // Keeps the fraction alone. Of 2.7 owed, two are born and 0.7 waits; whole ones beyond the
        // limit are dropped, not saved up.
        owed -= std::floor(owed);
    }

    cycleTime += seconds;
    if (cycleTime < duration) return;
    cycleTime = Repeat(cycleTime, duration);
    // A loop owes its burst again at the start of the next step. A one-shot stops emitting here,
    // but its particles live out their time.
    emitting = burstDue = loop;
}

void ParticleSystem::Spawn(double birth) {
    if (ParticleCount() >= maxParticles) return;
    Generator& chance = Global<ParticleWorld>().chance;
    // Turning by the golden angle spreads any number of particles evenly, where chance alone would clump them.
    heading = Repeat(heading + 137.5f, 360.f);
    const Vec3 outwards = FromHeading(heading + chance.Range(-15.f, 15.f)) * Axis::Forward;
    // The spread is in degrees from straight up. Drawing the cosine, not the angle, covers the
    // sphere evenly, where angles would crowd around the pole.
    const float rise = Draw({std::cos(Radians(spread.y)), std::cos(Radians(spread.x))});
    // The sideways part makes the length 1: a rise of 0.6 goes with 0.8 outwards. The floor of 0
    // catches rounding.
    const Vec3 direction = Axis::Up * rise + outwards * std::sqrt(std::max(1.f - rise * rise, 0.f));
    // The least lifetime keeps the age division finite. The square root spreads births evenly by
    // area: half the radius holds a quarter of the disc, and so a quarter of them.
    Seed seed{.birth = birth,
              .lifetime = std::max(Draw(lifetime), 0.001f),
              .position = outwards * radius * std::sqrt(chance.Value()),
              .velocity = direction * Draw(speed),
              .scale = 1.f,
              .size = Draw(size),
              .rotation = Draw(rotation),
              .spin = Draw(spin),
              .color = colors.empty() ? Colors::White : chance.Pick(colors)};

    // Local seeds stay in the object's space and follow it. Others are converted once, at birth,
    // and no longer move with the object.
    if (simulationSpace != SimulationSpace::Local) {
        const Mat4 toSpace = glm::inverse(SpaceToWorld()) * Object().WorldMatrix();
        if (scalingMode == ScalingMode::Hierarchy) seed.scale = glm::length(Vec3(toSpace[1]));
        if (scalingMode == ScalingMode::Local) seed.scale = Object().LocalScale().y;
        seed.position = toSpace * Vec4(seed.position, 1.f);
        // The conversion turns the velocity but keeps its speed, since scale is carried by
        // `seed.scale` and applied later.
        seed.velocity = Normalized(Vec3(toSpace * Vec4(seed.velocity, 0.f))) * glm::length(seed.velocity);
    }
    seeds.push_back(seed);
}

Mat4 ParticleSystem::SpaceToWorld() const {
    const Engine::Object& object = Object();
    if (simulationSpace == SimulationSpace::World) return Mat4(1.f);
    if (simulationSpace == SimulationSpace::Custom) return (customSpace ? *customSpace : object).WorldMatrix();
    if (scalingMode == ScalingMode::Hierarchy) return object.WorldMatrix();
    return Compose(object.Position(), object.Rotation(),
                   scalingMode == ScalingMode::Local ? object.LocalScale() : Vec3(1.f));
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), seeds.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Seed& seed = seeds[i];
        const auto time = static_cast<float>(clock - seed.birth);
        const float age = time / seed.lifetime;
        // The integrals of a speed that drag wears down, and of the speed that gravity builds up against it.
        const bool dragged = drag > 0.01f;
        // With a drag of 2, one second carries a particle 0.43 of its speed in place of 1, and it
        // never gets beyond 0.5. Tiny drags take the plain formula, which avoids dividing by
        // almost 0.
        const float coasted = dragged ? (1.f - std::exp(-drag * time)) / drag : time;
        const float fallen = gravity * (dragged ? (time - coasted) / drag : time * time / 2.f);
        out[i] = {seed.position + (seed.velocity * coasted - Axis::Up * fallen) * seed.scale,
                  Vec2(1.f, aspect) * seed.size * seed.scale * Sample(sizeOverLife, age),
                  seed.rotation + seed.spin * time,
                  seed.color.WithAlpha(seed.color.a * Sample(alphaOverLife, age)),
                  seed.lifetime - time,
                  seed.lifetime};
    }
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    // The awake flag and list are left to `StepAll`, so that enabling the system again before then
    // does not list it twice.
    emitting = false;
    seeds.clear();
}

}  // namespace Engine
