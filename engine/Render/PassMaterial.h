#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Render/Shader.h"

namespace Engine {

/// A full-screen shader and the values of its properties.
class PassMaterial {
public:
    using Value = std::variant<float, Color>;

    /// Null, and logged once, when the shader is missing or does not compile.
    static std::unique_ptr<PassMaterial> FromShader(std::string_view name);

    explicit PassMaterial(Shader& shader) : shader(shader) {}

    void Set(ShaderProperty property, Value value);

    /// Puts the shader in use with these values.
    Shader& Use() const;

private:
    Shader& shader;
    std::vector<std::pair<ShaderProperty, Value>> values;
};

}  // namespace Engine
