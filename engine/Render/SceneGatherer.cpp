/*
 * Fills a batch with the models that matter to one picture. The highlights are first turned into
 * numbers stored on the renderers, then each renderer's number is taken back while it is checked
 * against the view and sight. Models that pass are added with their pose, and the box around the
 * visible highlighted ones grows as they come.
 */
#include "engine/Render/SceneGatherer.h"

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Render/Highlight.h"
#include "engine/Render/ModelRenderer.h"
#include "engine/Render/View.h"
#include "engine/Scene/Roster.h"

namespace Engine {
namespace {

constexpr std::size_t MostHighlightColors = 15;

}  // namespace

void SceneGatherer::Gather(const View& view, const Sight& sight, ModelBatch& batch) {
    MarkHighlights();
    batch.Begin();
    for (const Ref<ModelRenderer>& renderer : ModelRenderer::All()) {
        // The number is taken even from a renderer that is then skipped, so no mark lingers into
        // the next picture.
        const int highlight = std::exchange(renderer->highlight, 0);
        if (renderer->Model() && view.Sees(renderer->Object().Layer())) Add(*renderer, highlight, sight, batch);
    }
    batch.Finish(sight);
}

void SceneGatherer::MarkHighlights() {
    highlightColors.clear();
    highlightBounds.reset();
    for (const Ref<Highlight>& highlight : Roster<Highlight>::All()) {
        // Equal colours share one number, counted from 1 because 0 means no highlight. Once 15
        // colours are listed, a sixteenth gets index 15 and so number 15, sharing the last one.
        const Color rim = highlight->RimColor();
        const Vec4 color(rim.r, rim.g, rim.b, rim.a);
        const std::size_t index =
            std::find(highlightColors.begin(), highlightColors.end(), color) - highlightColors.begin();
        if (index == highlightColors.size() && index < MostHighlightColors) highlightColors.push_back(color);
        Mark(highlight->Object(), static_cast<int>(std::min(index + 1, MostHighlightColors)));
    }
}

void SceneGatherer::Mark(const Object& object, int highlight) {
    ModelRenderer* renderer = object.GetComponent<ModelRenderer>();
    // A renderer that is off gets no mark, but its children are still visited. Where highlights
    // overlap, the one marked last wins.
    if (renderer && renderer->IsActiveAndEnabled()) renderer->highlight = highlight;
    for (const Object* child : object.Children()) Mark(*child, highlight);
}

void SceneGatherer::Add(ModelRenderer& renderer, int highlight, const Sight& sight, ModelBatch& batch) {
    const Model& model = *renderer.Model();
    const bool jointed = model.Joints().size() > 1;
    Bounds bounds = renderer.Bounds();
    // Limbs swing, and bodies hop and lie down, outside the box of the model at rest.
    if (jointed) bounds = bounds.Grown(std::min(0.75f * glm::length(bounds.Extents()), 1.f));
    // A caster out of view is kept while its shadow may show; its instance then has `visible`
    // false.
    if (!(renderer.CastsShadow() ? sight.SeesShadowOf(bounds) : sight.Sees(bounds))) return;

    const std::vector<Material>& materials = renderer.Materials();
    const Material& paint = materials.empty() ? plain : materials.front();
    const Color tint = renderer.Tint() * paint.MainColor();
    const ModelInstance instance{.mesh = &batch.Meshes().Get(renderer.Model(), paint.Coloring()),
                                 .world = renderer.Object().WorldMatrix(),
                                 .tint = tint,
                                 .flow = (materials.empty() ? plain : materials.back()).Flow(),
                                 .outline = renderer.Outline(),
                                 .number = renderer.number,
                                 .highlight = highlight,
                                 .visible = sight.Sees(bounds),
                                 .shadows = renderer.CastsShadow() && tint.a > 0.5f};
    if (instance.visible && highlight != 0) {
        // The first model starts the box with its own bounds, since there is no earlier one.
        const Bounds before = highlightBounds.value_or(bounds);
        highlightBounds = {glm::min(before.min, bounds.min), glm::max(before.max, bounds.max)};
    }

    Animator* animator = renderer.Object().GetComponent<Animator>();
    if (!animator) return batch.Add(instance);
    // The pose lies on the stack and ends with this call. The model must have no more than
    // MaxJoints joints, or the span would pass the end of the array.
    std::array<Mat4, Model::MaxJoints> storage;
    const std::span<Mat4> pose = std::span(storage).first(model.Joints().size());
    animator->SamplePose(model, pose);
    batch.Add(instance, pose);
}

}  // namespace Engine
