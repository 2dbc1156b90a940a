/*
 * Ties a model, its materials and its world bounds to a scene object, and keeps the global list of
 * enabled renderers. Enabling appends to that list and disabling swaps the last entry into the
 * gap, so places in it change. Bounds are worked out when asked for and kept until the object's
 * pose version or the model changes.
 */
#include "engine/Render/ModelRenderer.h"

#include <stdexcept>

#include "engine/Core/Global.h"
#include "engine/Render/Frustum.h"

namespace Engine {
namespace {

/// Renderers are many and come and go all the time, so each knows its place and leaves without a search.
struct Renderers {
    std::vector<Ref<ModelRenderer>> enabled;
    int lastNumber = 0;
};

}  // namespace

ENGINE_COMPONENT(ModelRenderer)

const std::vector<Ref<ModelRenderer>>& ModelRenderer::All() {
    return Global<Renderers>().enabled;
}

void ModelRenderer::SetModel(Asset<Engine::Model> value) {
    model = std::move(value);
    // Makes `Bounds` work them out anew, provided the object's pose version is not itself 0.
    boundsVersion = 0;
}

Material& ModelRenderer::Material(int index) {
    constexpr int MostMaterials = 2;
    if (index < 0 || index >= MostMaterials) throw std::out_of_range("A model renderer has at most two materials");
    // Reserved for both at once, so that adding the second does not move the first away from a
    // reference already given out.
    materials.reserve(MostMaterials);
    if (index >= std::ssize(materials)) materials.resize(index + 1);
    return materials[index];
}

const Bounds& ModelRenderer::Bounds() {
    if (boundsVersion != Object().PoseVersion()) {
        const Engine::Bounds local = model ? Engine::Bounds{model->BoundsMin(), model->BoundsMax()} : Engine::Bounds();
        bounds = Transformed(local, Object().WorldMatrix());
        boundsVersion = Object().PoseVersion();
    }
    return bounds;
}

void ModelRenderer::OnEnable() {
    Renderers& renderers = Global<Renderers>();
    place = renderers.enabled.size();
    renderers.enabled.emplace_back(*this);
    // Runs from 1 to 255 and then starts again at 1, never giving 0.
    number = renderers.lastNumber = renderers.lastNumber % 255 + 1;
}

void ModelRenderer::OnDisable() {
    std::vector<Ref<ModelRenderer>>& enabled = Global<Renderers>().enabled;
    enabled.back()->place = place;
    enabled[place] = enabled.back();
    enabled.pop_back();
}

}  // namespace Engine
