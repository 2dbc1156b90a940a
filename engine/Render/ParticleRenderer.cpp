/*
 * Turns the live particles of the system on the same object into quads for a batch. Positions come
 * in the system's own space and are taken to the world here, while the quad's axes come from the
 * camera, or from the ground when flat. Without a system it adds nothing.
 */
#include "engine/Render/ParticleRenderer.h"

#include <cmath>

#include "engine/Render/ParticleSystem.h"
#include "engine/Render/QuadBatch.h"
#include "engine/Render/View.h"
#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(ParticleRenderer)

const std::shared_ptr<Texture>& ParticleRenderer::MainTexture() const {
    return texture ? texture : Texture::White();
}

void ParticleRenderer::AddQuads(const View& view, QuadBatch& quads) const {
    const ParticleSystem* system = Object().GetComponent<ParticleSystem>();
    if (!system) return;
    std::vector<Particle> particles(system->ParticleCount());
    system->GetParticles(particles);

    const Mat4 toWorld = system->SpaceToWorld();
    // A quad has one scale, taken from the length of the space's up axis; the other two do not
    // affect it.
    const float scale = glm::length(Vec3(toWorld[1]));
    const Vec3 right = flat ? Axis::Right : view.right;
    const Vec3 up = flat ? Axis::Forward : view.up;
    for (const Particle& particle : particles) {
        const Vec2 half = particle.size * (scale / 2.f);
        const float cosine = std::cos(Radians(particle.rotation));
        const float sine = std::sin(Radians(particle.rotation));
        // Drawn a little nearer than it is, so that the ground does not slice a puff that starts on it.
        const Vec3 lift = flat ? Vec3(0.f) : view.forward * -half.y;
        // Both half axes turn together, clockwise as the viewer sees it: at 90 degrees right
        // becomes down, and up becomes right.
        quads.Add({MainTexture().get(), Vec3(toWorld * Vec4(particle.position, 1.f)) + lift,
                   (right * cosine - up * sine) * half.x, (up * cosine + right * sine) * half.y, particle.color,
                   additive, system->textureSheet.TileAt(particle.Age())});
    }
}

void ParticleRenderer::OnEnable() {
    Roster<ParticleRenderer>::Join(*this);
}

void ParticleRenderer::OnDisable() {
    Roster<ParticleRenderer>::Leave(*this);
}

}  // namespace Engine
