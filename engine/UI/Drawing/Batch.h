#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Render/Gl.h"
#include "engine/UI/MeshBuilder.h"
#include "engine/UI/Pictures/PictureAtlas.h"

namespace Engine {

/// What triangles do with the stencil, which counts the masks that cover each pixel.
struct StencilUse {
    enum class Mode { Inside, Outside, Enter, Leave };

    Mode mode = Mode::Inside;
    int depth = 0;

    bool operator==(const StencilUse&) const = default;
};

/// How one mesh goes into a batch.
struct Brush {
    Mat4 toCanvas{1.f};
    Mat4 canvasToWorld{1.f};
    std::optional<Rect> clip;  ///< In the canvas.
    Color tint;
    float greyness = 0.f;
    bool additive = false;
    std::optional<PictureRegion> picture;
    StencilUse stencil;
};

/// Gathers meshes in painting order. Both atlases are bound throughout, so a new draw call starts only at a stencil
/// mask, a texture from outside them, or a large panel.
class Batch {
public:
    void Clear();
    void Add(const MeshBuilder& mesh, const Brush& brush);
    void Draw(const Mat4& viewProjection, Gl::Depth depth);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        Vec4 shape;
        Vec3 style;    // the ink and the two edge values
        Vec2 finish;   // the greyness, and 1 to add light
        Vec4 margins;  // to the four sides of the clip
    };

    enum class Program { Atlases, Shapes, Texture };

    struct Call {
        std::size_t first;
        std::size_t count;
        Program program;
        Texture* texture;
        StencilUse stencil;
    };

    static Vertex Place(const UIVertex& vertex, const Brush& brush);
    Program ProgramFor(std::span<const Vertex> added) const;
    static bool Prepare(const Call& call, const Mat4& viewProjection);
    void Upload();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Call> calls;
    std::optional<Gl::Geometry> geometry;
};

}  // namespace Engine
