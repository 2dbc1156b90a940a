#pragma once

#include <variant>
#include <vector>

#include "engine/Assets/Mesh.h"
#include "engine/Core/Bounds.h"

namespace Engine {

/// A vertex colour: sRGB and alpha.
using Tone = std::array<std::uint8_t, 4>;

/// The primitives that models are made of, each in its own space. Metres and degrees.
namespace Shapes {

using Points = std::vector<Vec2>;

struct Sphere {
    Vec3 radius{0.f};
    float cap = 180.f;  ///< How far down from the top it reaches: 90 is a dome.
};

struct Box {
    Vec3 size{0.f};
    float round = 0.f;
};

struct Capsule {
    float radius = 0.f;
    Vec3 from{0.f};
    Vec3 to{0.f};
};

/// (radius, height) pairs turned about y. Listed upwards, they face outwards.
struct Lathe {
    Points profile;
    float start = 0.f;  ///< Heading at which the sweep begins.
    float sweep = 360.f;
};

/// Lies flat, around y.
struct Torus {
    float ring = 0.f;
    float tube = 0.f;
    float start = 0.f;
    float sweep = 360.f;
};

/// An outline in the x-y plane, centred in z. The bevel adds to it on every side.
struct Prism {
    Points outline;
    float depth = 0.f;
    float bevel = 0.f;
};

/// Level ground over an (x, z) outline.
struct Flat {
    Points outline;
};

/// Pieces in near tones, cut to an (x, z) outline, with their tops at height 0.
struct Paving {
    enum class Pattern { Honeycomb, Bricks, Tiles, Planks };

    Pattern pattern = Pattern::Honeycomb;
    Points outline;
    Vec2 pitch{1.f};
    float gap = 0.f;
    std::vector<Tone> tones;
    Tone grout{};
};

/// Stones laid end to end along an (x, z) path.
struct Kerb {
    Points path;
    Vec3 stone{0.f};  ///< Width, height and rough length.
    std::vector<Tone> tones;
};

/// Bands that run inwards from an (x, z) outline: bank, foam, then ever deeper water.
struct Pond {
    Points outline;
    std::vector<float> bands;  ///< Widths; the last tone fills the middle.
    std::vector<Tone> tones;
};

}  // namespace Shapes

using Primitive = std::variant<Shapes::Sphere, Shapes::Box, Shapes::Capsule, Shapes::Lathe, Shapes::Torus,
                               Shapes::Prism, Shapes::Flat, Shapes::Paving, Shapes::Kerb, Shapes::Pond>;

/// A box around the shape, found without making its triangles.
Bounds BoundsOf(const Primitive& shape);

}  // namespace Engine
