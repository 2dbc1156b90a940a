#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Assets/Model.h"
#include "engine/Core/Bounds.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Shows a model at its object, posed by the object's animator if it has one. Renderers are culled, merged and
/// instanced unasked, and all of them may move.
class ModelRenderer : public Component {
public:
    /// Every enabled renderer, in no order.
    static const std::vector<Ref<ModelRenderer>>& All();

    /// Null shows nothing.
    const Asset<Engine::Model>& Model() const { return model; }
    void SetModel(Asset<Engine::Model> value);

    /// The first material paints the model, and the last runs its belt. Asking for one that the scene did not
    /// give adds a plain one; an index other than 0 or 1 throws.
    Engine::Material& Material(int index = 0);
    void SetMaterial(const Engine::Material& value) { Material() = value; }
    const std::vector<Engine::Material>& Materials() const { return materials; }

    /// Multiplies the model's colours, on top of its material. With alpha below 1 the model is see-through.
    Color Tint() const { return tint; }
    bool CastsShadow() const { return castsShadow; }
    /// Scales the opacity that the model gives its outline.
    float Outline() const { return outline; }

    /// Around the model at rest, in the world.
    const Engine::Bounds& Bounds();

private:
    friend class SceneGatherer;

    void OnEnable() override;
    void OnDisable() override;

    Asset<Engine::Model> model;
    std::vector<Engine::Material> materials;
    Color tint;
    bool castsShadow = true;
    float outline = 1.f;
    ENGINE_FIELDS(ModelRenderer, Component, model, materials, tint, castsShadow, outline)

    std::size_t place = 0;  ///< In `All()`.
    int number = 0;         ///< Tells it from its neighbours for the outline.
    int highlight = 0;      ///< Set only while a picture is gathered.
    Engine::Bounds bounds;
    std::uint32_t boundsVersion = 0;
};

}  // namespace Engine
