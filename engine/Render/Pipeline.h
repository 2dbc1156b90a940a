#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/Render/ModelBatch.h"
#include "engine/Render/QuadBatch.h"
#include "engine/Render/RenderPass.h"
#include "engine/Render/SceneBuffers.h"
#include "engine/Render/SceneGatherer.h"
#include "engine/Render/SceneLight.h"

namespace Engine {

/// Turns a view of the scene into a picture: shadows, models, screen passes, whatever is see-through, and
/// scaling to the target. It is made, as a `Global`, when the first picture is drawn.
class Pipeline {
public:
    Pipeline();
    ~Pipeline();

    void Draw(const View& view, RenderTarget& target);

    /// Drawn so far by the cameras' own passes over models.
    long Triangles() const { return triangles; }

private:
    SceneBuffers& BuffersOf(glm::ivec2 size);
    void DrawOpaque(const View& view, SceneBuffers& buffers, bool fine);
    void DrawTransparent(const View& view, SceneBuffers& buffers);
    void DrawModels(ModelBatch::Pass pass, const View& view);

    std::vector<std::unique_ptr<RendererFeature>> features;
    std::list<SceneBuffers> recentBuffers;
    SceneGatherer gatherer;
    SceneLight light;
    ModelBatch models;
    QuadBatch quads;
    long triangles = 0;
};

/// Draws one of a batch's camera passes into the bound target.
void DrawLitModels(ModelBatch& models, ModelBatch::Pass pass, const View& view, SceneLight& light);

}  // namespace Engine
