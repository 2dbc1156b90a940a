/*
 * Turns a model's JSON into placed primitives and a box around them at rest, and those into
 * triangles when asked. Load only finds the file; Parse flattens the tree through ReadModel and
 * measures it. Mesh bakes once at the game's tolerance and keeps the result, while each call of
 * Bake builds a new mesh.
 */
#include "engine/Assets/Model.h"

#include <limits>

#include "engine/Assets/Assets.h"
#include "engine/Assets/ModelReader.h"
#include "engine/Assets/Shapes/ShapeBuilder.h"
#include "engine/Core/FieldReader.h"
#include "engine/Core/JsonTree.h"

namespace Engine {
namespace {

/// Some five sixths of a pixel under the game's camera: finer would take the busiest views past their triangles.
constexpr float GameTolerance = 0.013f;

}  // namespace

// Defined here because the vector of ModelPart needs the whole type, which the header only
// declares.
Model::Model() = default;
Model::~Model() = default;

std::shared_ptr<Model> Model::Load(const std::string& path) {
    const ReadContext file("models/" + path + ".json");
    const Json json = Assets::ReadJson(file.Describe());
    return Parse(FieldReader(json, file));
}

std::shared_ptr<Model> Model::Parse(const FieldReader& in) {
    ModelContents contents = ReadModel(in);
    if (contents.parts.empty()) in.Fail("the model has no shape in it");

    auto model = std::make_shared<Model>();
    model->parts = std::move(contents.parts);
    model->joints = std::move(contents.joints);
    // The box starts inside out, so the first part sets both corners. The check for an empty model
    // above keeps it from staying so.
    model->boundsMin = Vec3(std::numeric_limits<float>::max());
    model->boundsMax = -model->boundsMin;
    for (const ModelPart& part : model->parts) {
        const Bounds box = Transformed(BoundsOf(*part.shape), part.matrix);
        model->boundsMin = glm::min(model->boundsMin, box.min);
        model->boundsMax = glm::max(model->boundsMax, box.max);
    }
    return model;
}

const Mesh& Model::Mesh() const {
    if (!mesh) mesh = std::make_unique<Engine::Mesh>(Bake(GameTolerance));
    return *mesh;
}

Mesh Model::Bake(float tolerance) const {
    Engine::Mesh baked;
    for (const ModelPart& part : parts) {
        // The gap between a facet and its curve shrinks with the square of the number of sides, so
        // a detail of 2 asks for a quarter of the tolerance to get about twice the sides.
        ShapeBuilder builder(baked, part.matrix, part.paint, tolerance / (part.detail * part.detail));
        builder.faceted = part.faceted;
        builder.sides = part.sides;
        std::visit([&](const auto& shape) { Build(builder, shape); }, *part.shape);
    }
    return baked;
}

int Model::FindJoint(std::string_view name) const {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
