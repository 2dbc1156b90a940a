#pragma once

#include "engine/Render/RenderTarget.h"

namespace Engine {

class Shader;
struct View;

/// What a camera draws into: colour, depth, and a normal and marks for each pixel (see shaders/SceneInputs.glsl).
/// One pass over the models fills all three.
class SceneBuffers {
public:
    explicit SceneBuffers(glm::ivec2 size);

    glm::ivec2 Size() const { return color.Size(); }
    /// The colours alone, so that a pass drawing into it may read the others.
    RenderTarget& Colors() { return color; }
    /// As large as the picture, for a pass's own use.
    RenderTarget& Scratch() { return scratch; }
    /// Pixels here to one of a screen whose short side is 720.
    float PixelScale() const;

    /// Binds and clears all three.
    void BeginOpaque(Color background);
    /// Binds the colours with the depth.
    void BeginTransparent();
    /// Hands depth and normals to a shader in use that includes "SceneInputs", on texture units 1 and 2.
    void SetInputs(Shader& shader, const View& view);

private:
    RenderTarget color;
    RenderTarget scratch;
    Texture normals;
    Texture depth;
    Gl::Name opaque;
    Gl::Name transparent;
};

}  // namespace Engine
