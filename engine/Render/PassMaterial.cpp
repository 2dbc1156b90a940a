#include "engine/Render/PassMaterial.h"

namespace Engine {

std::unique_ptr<PassMaterial> PassMaterial::FromShader(std::string_view name) {
    Shader* shader = Shader::Find(name);
    return shader ? std::make_unique<PassMaterial>(*shader) : nullptr;
}

void PassMaterial::Set(ShaderProperty property, Value value) {
    for (auto& [known, stored] : values) {
        if (known.Id() != property.Id()) continue;
        stored = value;
        return;
    }
    values.emplace_back(property, value);
}

Shader& PassMaterial::Use() const {
    shader.Use();
    for (const auto& entry : values) std::visit([&](auto value) { shader.Set(entry.first, value); }, entry.second);
    return shader;
}

}  // namespace Engine
