#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Render/Shader.h"

namespace Engine {

/// A full-screen shader and the values of its properties.
class PassMaterial {
public:
    using Value = std::variant<float, Color>;

    explicit PassMaterial(std::string shaderName) : shaderName(std::move(shaderName)) {}

    void Set(ShaderProperty property, Value value);
    /// Chooses the shader's variant; see `Shader::Find`.
    void SetKeywords(std::string value) { keywords = std::move(value); }

    /// Puts the shader in use with these values. Null, and logged once, when it is missing or does not compile.
    Shader* Use() const;

private:
    std::string shaderName;
    std::string keywords;
    std::vector<std::pair<ShaderProperty, Value>> values;
};

}  // namespace Engine
