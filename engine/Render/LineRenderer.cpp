/*
 * Turns a line into quads that face the viewer: straight pieces through the points, then a sagging
 * curve to `end` if there is one. Both go through lineTo, which carries the last point along.
 */
#include "engine/Render/LineRenderer.h"

#include "engine/Render/QuadBatch.h"
#include "engine/Render/Roster.h"
#include "engine/Render/Texture.h"
#include "engine/Render/View.h"

namespace Engine {

ENGINE_COMPONENT(LineRenderer)

void LineRenderer::AddQuads(const View& view, QuadBatch& quads) const {
    const auto inWorld = [this](Vec3 point) { return worldSpace ? point : Object().PointToWorld(point); };
    // Without points the curve hangs from the object itself.
    Vec3 last = points.empty() ? Object().Position() : inWorld(points.front());
    const auto lineTo = [&](Vec3 next) {
        // Perpendicular to both the piece and the view direction, so the quad shows its full
        // width.
        const Vec3 side = Normalized(glm::cross(next - last, view.forward)) * (width / 2.f);
        quads.Add({Texture::White().get(), (last + next) / 2.f, (next - last) / 2.f, side, color});
        last = next;
    };
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(inWorld(points[i]));
    if (!end) return;

    constexpr int Segments = 10;
    // Kept apart because lineTo moves `last` with each piece.
    const Vec3 start = last;
    for (int i = 1; i <= Segments; ++i) {
        const float t = static_cast<float>(i) / Segments;
        // 4t(1 - t) is 0 at both ends and 1 halfway, so the middle drops by exactly `sag`.
        lineTo(Lerp(start, end->Position(), t) - Axis::Up * (4.f * sag * t * (1.f - t)));
    }
}

void LineRenderer::OnEnable() {
    Roster<LineRenderer>::Join(*this);
}

void LineRenderer::OnDisable() {
    Roster<LineRenderer>::Leave(*this);
}

}  // namespace Engine
