#pragma once

#include <memory>

#include "engine/Render/Texture.h"
#include "engine/Scene/Component.h"

namespace Engine {

class QuadBatch;
struct View;

/// Shows the particles of the `ParticleSystem` on its object, facing the camera.
class ParticleRenderer : public Component {
public:
    /// Plain white when the scene names none.
    const std::shared_ptr<Texture>& MainTexture() const;

    void AddQuads(const View& view, QuadBatch& quads) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Texture> texture;
    bool additive = false;
    bool flat = false;  ///< They lie level, like ripples, in place of facing the camera.
    ENGINE_FIELDS(ParticleRenderer, Component, texture, additive, flat)
};

}  // namespace Engine
