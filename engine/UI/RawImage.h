#pragma once

#include "engine/Render/Texture.h"
#include "engine/UI/Graphic.h"

namespace Engine {

/// Stretches a part of a texture over its rectangle. Each texture costs a draw call.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<Engine::Texture> value) { texture = std::move(value); }
    /// In fractions of the texture; a negative side flips it.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { Change(uvRect, value); }

    Engine::Texture* MainTexture() const override { return texture.get(); }

private:
    void OnEnable() override;
    void BuildMesh(MeshBuilder& mesh) override;

    std::shared_ptr<Engine::Texture> texture;
    Rect uvRect = MeshBuilder::WholePicture;
    bool repeat = false;  ///< Makes the texture tile.
    ENGINE_FIELDS(RawImage, Graphic, texture, uvRect, repeat)
};

}  // namespace Engine
