#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Render/Gl.h"

namespace Engine {

class Texture;

/// A flat, unlit patch in the world.
struct Quad {
    Texture* texture = nullptr;  ///< Must last until the batch is drawn.
    Vec3 center{0.f};
    Vec3 right{0.f};  ///< From the centre to the middle of the right side.
    Vec3 up{0.f};
    Color color;
    bool additive = false;
    Vec4 uv{0.f, 0.f, 1.f, 1.f};  ///< Left, bottom, right, top.
};

/// Particles and glows in one draw to a texture.
class QuadBatch {
public:
    void Add(const Quad& quad) { quads.push_back(quad); }
    /// Draws what was added, and forgets it.
    void Flush(const Mat4& viewProjection, Gl::Depth depth);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddCorners(const Quad& quad);

    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::pair<Texture*, std::size_t>> runs;  ///< Each texture and where its indices end.
    std::optional<Gl::Geometry> geometry;
};

}  // namespace Engine
