#include "engine/Assets/Shapes/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

namespace Engine {

ShapeBuilder::ShapeBuilder(Mesh& mesh, const Mat4& matrix, const Vertex& paint, float tolerance)
    : paint(paint),
      mesh(mesh),
      matrix(matrix),
      normalMatrix(glm::transpose(glm::inverse(glm::mat3(matrix)))),
      tolerance(tolerance),
      scale(std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))})),
      mirrored(glm::determinant(glm::mat3(matrix)) < 0.f) {}

ShapeBuilder ShapeBuilder::Within(const Mat4& local) const {
    ShapeBuilder inner(mesh, matrix * local, paint, tolerance);
    inner.faceted = faceted;
    inner.sides = sides;
    return inner;
}

int ShapeBuilder::Segments(float radius, float degrees, int least) const {
    constexpr float Most = 64.f;
    // A chord over the angle a lies about radius * a * a / 8 inside its arc.
    const float needed = Radians(degrees) * std::sqrt(radius / (8.f * Tolerance()));
    return std::max(least, static_cast<int>(std::lround(std::min(needed, Most))));
}

std::uint32_t ShapeBuilder::Add(Vec3 position, Vec3 normal) {
    Vertex& vertex = mesh.vertices.emplace_back(paint);
    vertex.position = Vec3(matrix * Vec4(position, 1.f));
    vertex.normal = glm::normalize(normalMatrix * normal);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void ShapeBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (mirrored) std::swap(b, c);
    const Vec3 origin = mesh.vertices[a].position;
    const Vec3 outwards = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
    if (glm::dot(outwards, outwards) < 1e-12f) return;
    for (std::uint32_t index : {a, b, c}) {
        if (faceted) {
            Vertex own = mesh.vertices[index];
            own.normal = glm::normalize(outwards);
            index = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(own);
        }
        mesh.indices.push_back(index);
    }
}

void ShapeBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

}  // namespace Engine
