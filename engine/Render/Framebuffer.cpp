/*
 * Joins textures into a framebuffer, giving colours consecutive attachment points in the order
 * passed, and checks that the result is complete before handing over its ownership.
 */
#include "engine/Render/Framebuffer.h"

#include <stdexcept>

#include "engine/Render/Gl.h"
#include "engine/Render/Texture.h"

namespace Engine::Gl {

Name MakeFramebuffer(std::initializer_list<Texture*> colors, Texture* depth) {
    Name framebuffer(Name::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<GLenum> slots;
    for (Texture* color : colors) {
        slots.push_back(GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(slots.size()));
        glFramebufferTexture2D(GL_FRAMEBUFFER, slots.back(), GL_TEXTURE_2D, color->Id(), 0);
    }
    // With no colours the list is empty, which leaves a pass that writes depth alone.
    glDrawBuffers(static_cast<GLsizei>(slots.size()), slots.data());
    if (depth) {
        // A Shadow texture is attached for depth alone; other formats must carry stencil as well.
        const GLenum slot =
            depth->Format() == TextureFormat::Shadow ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
        glFramebufferTexture2D(GL_FRAMEBUFFER, slot, GL_TEXTURE_2D, depth->Id(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics card cannot make a render target of this size");
    }
    return framebuffer;
}

}  // namespace Engine::Gl
