#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

/// How a vertex is shaded.
enum class Surface : std::uint8_t {
    Lit,    ///< Matte, under sun and sky.
    Unlit,  ///< Its plain colour: eyes, lamp globes, embers.
    Water,  ///< Lit, with drifting ripples.
    Belt,   ///< Lit, with stripes that run along the model's z axis.
    Dyed,   ///< Lit, in the colour of the material if there is one: clothes, car paint.
};

/// Laid out as the graphics card reads it: 32 bytes.
struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  ///< sRGB and alpha.
    std::uint8_t joint = 0;                                 ///< Index into the model's joints.
    Surface surface = Surface::Lit;
    std::uint8_t outline = 0;  ///< Opacity of the outline around this part; 255 is full.
    std::uint8_t shadow = 1;   ///< 0 for ground, which casts none.
};

/// Indexed triangles in metres. For a triangle (a, b, c), cross(b - a, c - a) points outwards: in
/// the engine's left-handed space, that is clockwise seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
