#pragma once

#include <glm/ext/matrix_float3x3.hpp>

#include "engine/Assets/Shapes/Primitive.h"

namespace Engine {

/// Adds one shape's triangles to a mesh: placed, painted, and as fine as its size asks for.
class ShapeBuilder {
public:
    /// Position and normal aside, every vertex added is a copy of this one.
    Vertex paint;
    /// Gives each triangle one normal.
    bool faceted = false;
    /// Around a round shape; 0 leaves it to the size.
    int sides = 0;

    /// `tolerance` is how far, in the mesh's metres, a facet may stray from the true surface.
    ShapeBuilder(Mesh& mesh, const Mat4& matrix, const Vertex& paint, float tolerance);

    /// A builder for a space inside this one.
    ShapeBuilder Within(const Mat4& local) const;

    /// The tolerance in this builder's own space.
    float Tolerance() const { return tolerance / scale; }
    /// How many straight pieces an arc needs.
    int Segments(float radius, float degrees, int least) const;

    std::uint32_t Add(Vec3 position, Vec3 normal);
    /// Wound as `Mesh` says, also under a mirror. Triangles without area are dropped.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

private:
    Mesh& mesh;
    Mat4 matrix;
    glm::mat3 normalMatrix;
    float tolerance;
    float scale;
    bool mirrored;
};

void Build(ShapeBuilder& builder, const Shapes::Sphere& sphere);
void Build(ShapeBuilder& builder, const Shapes::Capsule& capsule);
void Build(ShapeBuilder& builder, const Shapes::Lathe& lathe);
void Build(ShapeBuilder& builder, const Shapes::Torus& torus);
void Build(ShapeBuilder& builder, const Shapes::Box& box);
void Build(ShapeBuilder& builder, const Shapes::Prism& prism);
void Build(ShapeBuilder& builder, const Shapes::Flat& flat);
void Build(ShapeBuilder& builder, const Shapes::Paving& paving);
void Build(ShapeBuilder& builder, const Shapes::Kerb& kerb);
void Build(ShapeBuilder& builder, const Shapes::Pond& pond);

}  // namespace Engine
