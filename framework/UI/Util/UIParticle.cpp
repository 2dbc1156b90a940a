/*
 * Runs a particle system by hand and turns its particles into quads. OnCreate finds the system and
 * its renderer, OnLateFrame advances the system and marks the mesh dirty, and BuildMesh then reads
 * the particles and places them with PlaceOf. Without a system each of these steps does nothing
 * more.
 */
#include "framework/UI/Util/UIParticle.h"

#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"

namespace Quillbarn::UI::Util {

using namespace Engine;

ENGINE_COMPONENT(UIParticle)

void UIParticle::Replay() {
    if (!particle) return;
    // Restarting at time 0 drops the living particles before Play goes on.
    particle->Simulate(0, withChildren, /*restart=*/true);
    particle->Play(withChildren);
}

Texture* UIParticle::MainTexture() const {
    return particleRenderer ? particleRenderer->MainTexture().get() : nullptr;
}

void UIParticle::OnCreate() {
    Graphic::OnCreate();
    particle = GetComponent<ParticleSystem>();
    if (particle) particleRenderer = GetComponent<Engine::ParticleRenderer>();
    // Otherwise the particles would be drawn twice, by the renderer and by this graphic.
    if (particleRenderer) particleRenderer->SetEnabled(false);
}

void UIParticle::OnLateFrame() {
    if (!particle) return;
    particle->Simulate(particle->useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(), withChildren,
                       /*restart=*/false);
    SetMeshDirty();
}

void UIParticle::BuildMesh(MeshBuilder& mesh) {
    if (!IsActiveAndEnabled() || !particle) return;
    // GetParticles fills the buffer, so it is sized first; as a member it can be reused from one
    // build to the next.
    infos.resize(particle->ParticleCount());
    particle->GetParticles(infos);
    for (const Engine::Particle& info : infos) {
        const Vec2 center = PlaceOf(info);
        // The sign makes a positive rotation turn clockwise. A size of 20 by 10 at 90 degrees
        // gives right (0, -10) and up (5, 0).
        const float angle = -Radians(info.rotation);
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * info.size.x / 2.f;
        const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * info.size.y / 2.f;
        const Vec4 tile = particle->textureSheet.TileAt(info.Age());
        mesh.AddQuad({{{center - right - up, info.color, {tile.x, tile.y}},
                       {center - right + up, info.color, {tile.x, tile.w}},
                       {center + right + up, info.color, {tile.z, tile.w}},
                       {center + right - up, info.color, {tile.z, tile.y}}}});
    }
}

Vec2 UIParticle::PlaceOf(const Engine::Particle& info) const {
    Vec2 place(info.position);
    // Positions outside local space go through the world into this object's space, in which the
    // mesh is built.
    if (particle->simulationSpace != SimulationSpace::Local) {
        place = Object().PointToLocal(particle->SpaceToWorld() * Vec4(info.position, 1));
    }
    // In Shape mode the canvas scale is taken out of the position: at a factor of 2, (100, 50)
    // becomes (50, 25).
    const Canvas* canvas = particle->scalingMode == ScalingMode::Shape ? Canvas::RootOf(Object()) : nullptr;
    return canvas && canvas->ScaleFactor() > 0 ? place / canvas->ScaleFactor() : place;
}

}  // namespace Quillbarn::UI::Util
