/*
 * Creates and deletes graphics objects by kind, tying each to the lifetime of its Name. Making one
 * requires a context.
 */
#include "engine/Render/GlName.h"

#include "engine/Platform/Window.h"
#include "engine/Render/Gl.h"

namespace Engine::Gl {

Name::Name(Kind kind) : kind(kind) {
    Window::RequireContext();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

Name::~Name() {
    // An id of 0 marks a Name that was never made or was swapped empty by a move. Without a
    // context no GL call can be made, so deletion is skipped.
    if (id == 0 || !Window::HasContext()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace Engine::Gl
