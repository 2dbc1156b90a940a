#pragma once

#include <optional>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Render/ModelBatch.h"

namespace Engine {

class ModelRenderer;
class Object;
struct View;

/// Finds the scene's models that show in a picture, or whose shadows do, and poses only those.
class SceneGatherer {
public:
    void Gather(const View& view, const Sight& sight, ModelBatch& batch);

    /// Of the last picture: the highlights' colours, and the box around the highlighted models that show.
    const std::vector<Vec4>& HighlightColors() const { return highlightColors; }
    const std::optional<Bounds>& HighlightBounds() const { return highlightBounds; }

private:
    void MarkHighlights();
    static void Mark(const Object& object, int highlight);
    void Add(ModelRenderer& renderer, int highlight, const Sight& sight, ModelBatch& batch);

    Material plain;
    std::vector<Vec4> highlightColors;
    std::optional<Bounds> highlightBounds;
};

}  // namespace Engine
