#pragma once

#include "engine/Assets/Model.h"
#include "engine/Assets/ModelPart.h"

namespace Engine {

/// A model's tree, flattened.
struct ModelContents {
    std::vector<ModelPart> parts;
    std::vector<Joint> joints;
};

/// Follows bases and included models, and expands rows, rings and mirrors. Throws a DataError.
ModelContents ReadModel(const FieldReader& root);

}  // namespace Engine
