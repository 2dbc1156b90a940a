#pragma once

#include <vector>

#include "engine/Render/ParticleRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/UI/Graphic.h"

namespace Quillbarn::UI::Util {

/// Advances the particle system on its object and draws it as a graphic, so that it is sorted, masked and scaled with
/// the UI. It switches the system's renderer off, and uses that one's texture.
class UIParticle : public Engine::Graphic {
public:
    bool WithChildren() const { return withChildren; }
    void SetWithChildren(bool value) { withChildren = value; }
    const Engine::Ref<Engine::ParticleSystem>& Particle() const { return particle; }
    const Engine::Ref<Engine::ParticleRenderer>& ParticleRenderer() const { return particleRenderer; }

    /// Plays from the beginning, without the particles that were alive.
    void Replay();
    ENGINE_OPERATIONS(UIParticle, Graphic, Replay)

    Engine::Texture* MainTexture() const override;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void BuildMesh(Engine::MeshBuilder& mesh) override;
    Engine::Vec2 PlaceOf(const Engine::Particle& info) const;

    bool withChildren = true;
    ENGINE_FIELDS(UIParticle, Graphic, withChildren)

    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Ref<Engine::ParticleRenderer> particleRenderer;
    std::vector<Engine::Particle> infos;
};

}  // namespace Quillbarn::UI::Util
