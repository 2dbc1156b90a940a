/*
 * Draws into a texture through a framebuffer that is made on first use, and copies or reads the
 * result. The methods that reach the graphics card go through Bind, which makes the framebuffer
 * when needed, so it can also change the current target and viewport.
 */
#include "engine/Render/RenderTarget.h"

#include <stdexcept>

#include "engine/Platform/Window.h"
#include "engine/Render/Framebuffer.h"
#include "engine/Render/Gl.h"

namespace Engine {

RenderTarget::RenderTarget(glm::ivec2 size, Buffers buffers) : size(size), color(std::make_shared<Texture>(size)) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("A render target must be at least one pixel each way");
    if (buffers == Buffers::ColorAndStencil) stencil = std::make_unique<Texture>(size, TextureFormat::DepthStencil);
}

void RenderTarget::Bind() {
    if (framebuffer == 0) {
        framebuffer = Gl::MakeFramebuffer({color.get()}, stencil.get());
        // Fresh storage holds undefined pixels. Clear calls Bind again, but the framebuffer is set
        // by then, so this goes only one level deep.
        Clear({0.f, 0.f, 0.f, 0.f});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Clear(Color fill) {
    Bind();
    Gl::SetState(Gl::Blend::Off, Gl::Depth::TestAndWrite);
    glClearColor(fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::CopyTo(RenderTarget& destination, TextureFilter filter) {
    Bind();
    destination.Bind();
    Gl::Blit(framebuffer, size, destination.framebuffer, destination.size,
             filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::CopyToWindow() {
    Bind();
    const PixelSize window = Window::DrawableSize();
    Gl::Blit(framebuffer, size, 0, {window.width, window.height}, GL_LINEAR);
}

Bitmap RenderTarget::Read(glm::ivec2 corner, glm::ivec2 extent) {
    Bitmap bitmap(extent);
    if (corner.x >= size.x || corner.y >= size.y) return bitmap;
    const glm::ivec2 from = glm::max(corner, 0);
    // For a 100 by 100 target, corner (-10, 90) and extent (20, 20), `from` is (0, 90) and this
    // part is 10 by 10. It is pasted at (10, 0), leaving the rest of the bitmap as it was made.
    Bitmap inside(glm::max(glm::min(corner + extent, size) - from, 0));
    if (inside.Pixels().empty()) return bitmap;

    const Gl::TargetGuard guard;
    Bind();
    glReadPixels(from.x, from.y, inside.Width(), inside.Height(), GL_RGBA, GL_UNSIGNED_BYTE, inside.Pixels().data());
    inside.Unpremultiply();
    bitmap.Paste(inside, from - corner);
    return bitmap;
}

}  // namespace Engine
