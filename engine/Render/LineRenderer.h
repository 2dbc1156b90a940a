#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

class QuadBatch;
struct View;

/// An unlit line through points, like a fishing line.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;  ///< In its object's space, unless `worldSpace` is set.
    bool worldSpace = false;
    Ref<Engine::Object> end;  ///< When set, the line runs on from its last point, or its object, to this object.
    float sag = 0.f;          ///< Metres that the middle of that last stretch hangs down.
    float width = 0.025f;     ///< Metres.
    Color color;

    void AddQuads(const View& view, QuadBatch& quads) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(LineRenderer, Component, points, worldSpace, end, sag, width, color)
};

}  // namespace Engine
