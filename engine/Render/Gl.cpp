/*
 * Wraps the OpenGL ES calls that passes share: fixed-function state, vertex and index buffers,
 * full-screen draws and blits. A pass calls SetState first, then draws through Geometry or
 * DrawFullScreen, which add to the shared totals in Drawn. TargetGuard brackets drawing that must
 * leave the caller's framebuffer and viewport as they were.
 */
#include "engine/Render/Gl.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Platform/Window.h"

namespace Engine::Gl {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void Count(long triangles) {
    ++Drawn().draws;
    Drawn().triangles += triangles;
}

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

}  // namespace

void SetState(Blend blend, Depth depth) {
    Switch(GL_BLEND, blend != Blend::Off);
    switch (blend) {
        case Blend::Off: break;
        case Blend::Alpha:
            // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over an
            // empty target leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Adds light without changing the target's alpha.
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    }
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    // The write masks also limit glClear, so a mask left narrowed by an earlier pass would spoil a
    // later clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    for (const GLenum feature : {GL_CULL_FACE, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER}) {
        glDisable(feature);
    }
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes)
    : array(Name::Kind::VertexArray),
      vertexBuffer(Name::Kind::Buffer),
      indexBuffer(Name::Kind::Buffer),
      attributes(attributes),
      stride(stride) {
    PointAttributes();
}

void Geometry::PointAttributes() const {
    // The array must be bound first: it records the index buffer binding, and each attribute
    // pointer records the vertex buffer bound at that moment.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(stride), Offset(attribute.offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    // Replaces the whole contents and leaves no spare room, so a following append of any bytes has
    // to grow the buffer.
    usedBytes = capacityBytes = vertices.size();
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer is reached through the array's own binding; without this the data would go
    // to another geometry's indices.
    glBindVertexArray(array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void Geometry::AppendVertices(std::span<const std::byte> vertices) {
    if (usedBytes + vertices.size() > capacityBytes) {
        // Doubling keeps repeated appends cheap, and the other bound covers a large one: with 90
        // of 100 bytes used, adding 30 needs 120 and allocates 200.
        capacityBytes = std::max(usedBytes + vertices.size(), capacityBytes * 2);
        Name larger(Name::Kind::Buffer);
        glBindBuffer(GL_ARRAY_BUFFER, larger);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacityBytes), nullptr, GL_STATIC_DRAW);
        if (usedBytes > 0) {
            glBindBuffer(GL_COPY_READ_BUFFER, vertexBuffer);
            // The old vertices are copied on the graphics card, since no copy is kept in main
            // memory.
            glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, static_cast<GLsizeiptr>(usedBytes));
        }
        // Moving a Name swaps, so `larger` now holds the old buffer and deletes it at the end of
        // this block.
        vertexBuffer = std::move(larger);
        // The attributes still point at the old buffer until they are set again.
        PointAttributes();
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(usedBytes), std::ssize(vertices), vertices.data());
    usedBytes += vertices.size();
}

void Geometry::Draw(std::size_t first, std::size_t count, int instances) const {
    if (count == 0 || instances == 0) return;
    glBindVertexArray(array);
    // `first` counts indices, but GL wants bytes: index 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            Offset(first * sizeof(std::uint32_t)), instances);
    Count(static_cast<long>(count / 3) * instances);
}

void DrawFullScreen() {
    // No vertex buffer feeds this draw, so the shader has to make its three corners from the
    // vertex number.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Blit(GLuint source, glm::ivec2 sourceSize, GLuint destination, glm::ivec2 destinationSize, GLenum filter) {
    // The scissor test would clip a blit, so it has to be off.
    SetState(Blend::Off, Depth::Off);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, sourceSize.x, sourceSize.y, 0, 0, destinationSize.x, destinationSize.y, GL_COLOR_BUFFER_BIT,
                      sourceSize == destinationSize ? GL_NEAREST : filter);
    // Counts as a draw with no triangles.
    Count(0);
}

TargetGuard::TargetGuard() {
    Window::RequireContext();
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

TargetGuard::~TargetGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

Counters& Drawn() {
    return Global<Counters>();
}

}  // namespace Engine::Gl
