#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/Mesh.h"

namespace Engine {

class FieldReader;
struct ModelPart;

/// A pivot that clips turn, shift and scale. Its axes are the model's own, so at rest every joint's
/// matrix is the identity and the mesh can be drawn as it is.
struct Joint {
    std::string name;
    int parent = -1;  ///< Always before the joint itself.
    Vec3 pivot{0.f};  ///< In the model's space.
};

/// A tree of coloured primitives (see docs/models.md). It is checked when it is loaded and turned
/// into triangles only when they are first asked for, so a run that draws nothing never makes them.
class Model {
public:
    static constexpr int MaxJoints = 16;

    /// Reads `models/<path>.json`. Throws, naming the file and the part, when anything is wrong.
    static std::shared_ptr<Model> Load(const std::string& path);
    /// Reads a model written in place.
    static std::shared_ptr<Model> Parse(const FieldReader& in);

    Model();
    ~Model();

    /// As fine as the game's camera needs, and kept.
    const Engine::Mesh& Mesh() const;
    /// For close-ups: no facet strays from the true surface by much more than `tolerance` metres.
    Engine::Mesh Bake(float tolerance) const;

    /// Joint 0 is "root", which every model has.
    const std::vector<Joint>& Joints() const { return joints; }
    /// -1 when there is no such joint.
    int FindJoint(std::string_view name) const;

    /// Corners of a box around the model at rest.
    Vec3 BoundsMin() const { return boundsMin; }
    Vec3 BoundsMax() const { return boundsMax; }

private:
    std::vector<ModelPart> parts;
    std::vector<Joint> joints;
    Vec3 boundsMin{0.f};
    Vec3 boundsMax{0.f};
    mutable std::unique_ptr<Engine::Mesh> mesh;
};

}  // namespace Engine
