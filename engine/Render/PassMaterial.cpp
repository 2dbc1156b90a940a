/*
 * Collects property values without touching the shader, and hands them all over each time `Use`
 * finds it.
 */
#include "engine/Render/PassMaterial.h"

namespace Engine {

void PassMaterial::Set(ShaderProperty property, Value value) {
    for (auto& [known, stored] : values) {
        // Properties match by id, so setting one again replaces its value.
        if (known.Id() != property.Id()) continue;
        stored = value;
        return;
    }
    values.emplace_back(property, value);
}

Shader* PassMaterial::Use() const {
    Shader* shader = Shader::Find(shaderName, keywords);
    if (!shader) return nullptr;
    shader->Use();
    for (const auto& entry : values) std::visit([&](auto value) { shader->Set(entry.first, value); }, entry.second);
    return shader;
}

}  // namespace Engine
