#pragma once

#include <memory>

#include "engine/Core/Color.h"
#include "engine/Render/Texture.h"

namespace Engine {

/// A texture that can be drawn into and read back. Its colours are premultiplied by their alpha.
class RenderTarget {
public:
    enum class Buffers { Color, ColorAndStencil };

    /// Throws when a side is below 1. Nothing is made on the graphics card until it is used.
    explicit RenderTarget(glm::ivec2 size, Buffers buffers = Buffers::Color);

    glm::ivec2 Size() const { return size; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color; }

    /// Sends what is drawn from now on here.
    void Bind();
    /// Binds it and fills it; its stencil becomes 0.
    void Clear(Color fill);
    /// Copies the whole picture over `destination`'s, stretching it when their sizes differ.
    void CopyTo(RenderTarget& destination, TextureFilter filter = TextureFilter::Point);

    /// Copies the whole picture over the window's back buffer.
    void CopyToWindow();

    Bitmap Read() { return Read({0, 0}, size); }
    /// Gives straight alpha. What lies outside the target reads as transparent.
    Bitmap Read(glm::ivec2 corner, glm::ivec2 extent);

private:
    glm::ivec2 size;
    std::shared_ptr<Texture> color;
    std::unique_ptr<Texture> stencil;
    Gl::Name framebuffer;
};

}  // namespace Engine
