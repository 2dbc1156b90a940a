#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/ext/vector_int2.hpp>

#include "engine/Core/Math.h"
#include "engine/Render/GlName.h"

/// The engine's private door to OpenGL ES. Everything here needs a current context, so it is used
/// only while a frame is being drawn.
namespace Engine::Gl {

enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
enum class Depth { Off, Test, TestAndWrite };

/// Sets blending and depth, and switches off face culling, the stencil test and the scissor. Every
/// pass starts with this, so none has to put state back.
void SetState(Blend blend, Depth depth);

/// One vertex attribute; attributes take the locations 0, 1, ... in the order given.
struct Attribute {
    int count;
    GLenum type;
    bool normalized;  ///< Integers reach the shader as floats either way: 0..1, or their own value.
    std::size_t offset;
};

/// Vertices and 32-bit triangle indices on the graphics card.
class Geometry {
public:
    Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);

    void SetVertices(std::span<const std::byte> vertices);
    void SetIndices(std::span<const std::uint32_t> indices);
    /// Adds vertices after those already there, growing the buffer when it is full.
    void AppendVertices(std::span<const std::byte> vertices);

    /// Draws `count` indices from index `first` on, and counts the call in the frame's statistics.
    void Draw(std::size_t first, std::size_t count, int instances = 1) const;

private:
    void PointAttributes() const;

    Name array;
    Name vertexBuffer;
    Name indexBuffer;
    std::vector<Attribute> attributes;
    std::size_t stride;
    std::size_t usedBytes = 0;
    std::size_t capacityBytes = 0;
};

/// Covers the viewport with one triangle, for shaders that include "FullScreen".
void DrawFullScreen();

/// Copies one framebuffer's picture over another's, stretching it to fit. 0 is the window's.
void Blit(GLuint source, glm::ivec2 sourceSize, GLuint destination, glm::ivec2 destinationSize, GLenum filter);

/// Puts the bound framebuffer and the viewport back when it ends.
class TargetGuard {
public:
    TargetGuard();
    TargetGuard(const TargetGuard&) = delete;
    ~TargetGuard();

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
};

/// Running totals of everything drawn.
struct Counters {
    long draws = 0;
    long triangles = 0;
};
Counters& Drawn();

}  // namespace Engine::Gl
