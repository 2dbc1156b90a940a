#pragma once

#include <span>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/UI/Drawing/Batch.h"

namespace Engine {

class Canvas;
class Graphic;
class Object;
struct View;

/// Walks canvases and draws what shows of them.
class Painter {
public:
    void PaintScreen(std::span<const Ref<Canvas>> canvases, Vec2 screen);
    void PaintWorld(std::span<const Ref<Canvas>> canvases, const View& view);

private:
    /// What an object hands down to its children.
    struct Inherited {
        Mat4 worldToCanvas{1.f};
        Mat4 canvasToWorld{1.f};
        std::optional<Rect> clip;
        float alpha = 1.f;
        float greyness = 0.f;
        int maskDepth = 0;
    };

    struct Sighting {
        Ref<Canvas> canvas;
        int order;
        float distance;
    };

    /// Runs `fill` again if the glyph atlas started afresh under the meshes that it had already added.
    void FillBatch(const auto& fill);
    void AddTree(Object& object, Inherited inherited);
    void AddGraphic(Graphic& graphic, const Inherited& inherited, StencilUse stencil);
    void AddImmediateLabels(float screenHeight);

    Batch batch;
    std::vector<Sighting> sightings;
    MeshBuilder immediateMesh;
};

}  // namespace Engine
