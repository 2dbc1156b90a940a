/*
 * Renders one model to a bitmap with a light, batch and buffers of its own, apart from those of
 * the pipeline. `DrawPortrait` has `Paint` draw at twice the size, then shrinks the result and
 * reads it back. `Paint` bakes the model into a mesh, frames it and draws it with the pipeline's
 * lit passes; framing comes first because the batch is finished against the view's frustum.
 */
#include "engine/Render/Portrait.h"

#include <algorithm>
#include <limits>

#include "engine/Assets/Model.h"
#include "engine/Render/Pipeline.h"
#include "engine/Render/ScreenPasses.h"

namespace Engine {
namespace {

constexpr int Oversampling = 2;
/// How far facets may stray from the true surface, as a share of the model's size.
constexpr float FacetShare = 0.001f;
constexpr Vec4 RimColor{0.29f, 0.153f, 0.094f, 1.f};
/// Of the picture's short side: the rim around the whole, and the lines between its parts.
constexpr float RimShare = 0.012f;
constexpr float InkShare = 0.003f;

/// An orthographic view from the model's front that just holds the mesh and its rim.
View Framing(const Mesh& mesh, const Mat4& world, Vec2 size, const PortraitPose& pose) {
    const Quat rotation = FromEuler({pose.pitch, 0.f, 0.f});
    // The vertices are measured along the viewer's axes, so the box fits the picture even when the
    // view is pitched.
    const Mat4 toEye = Compose(Vec3(0.f), Inverse(rotation), Vec3(1.f)) * world;
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 point = toEye * Vec4(vertex.position, 1.f);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The lower limit keeps a flat mesh from giving a view without extent.
    const Vec2 span = glm::max(Vec2(max - min), 0.001f);
    // The tighter side sets the scale, with 4.8 % added for the rim. A span of 1 by 2 in 200 by
    // 200 pixels gives 2 / 200 * 1.048 = 0.01048, so the model is about 191 pixels high.
    const float metresPerPixel = std::max(span.x / size.x, span.y / size.y) * (1.f + 4.f * RimShare);
    // The eye is 2 in front of the nearest point, and the far clip ends 1 behind the farthest.
    View view{.position = rotation * Vec3(Vec2(min) + span * pose.focus, min.z - 2.f),
              .farClip = max.z - min.z + 3.f,
              .orthographic = true,
              .background = Colors::Clear,
              .type = CameraType::Preview};
    view.Aim(rotation, size * metresPerPixel / (2.f * std::max(pose.zoom, 0.01f)));
    return view;
}

void Paint(const Model& model, const PortraitPose& pose, SceneBuffers& buffers) {
    const Mat4 world = Compose(Vec3(0.f), FromHeading(180.f + pose.turn), Vec3(1.f));
    const float tolerance = glm::distance(model.BoundsMin(), model.BoundsMax()) * FacetShare;
    const Mesh mesh = model.Bake(tolerance);
    if (mesh.indices.empty()) return;
    const View view = Framing(mesh, world, buffers.Size(), pose);
    StoredMesh stored(mesh, {}, false);
    SceneLight light;
    light.Begin({.toSun = {-0.45f, 0.65f, -0.6f}});
    ModelBatch batch;
    batch.Add({.mesh = &stored, .world = world, .highlight = pose.scenery ? 0 : 1, .shadows = pose.scenery});
    batch.Finish({Frustum(view.viewProjection), light.ToSun()});

    if (pose.scenery) light.DrawShadows(view, batch, true);
    buffers.BeginOpaque(view.background);
    DrawLitModels(batch, ModelBatch::Opaque, view, light);
    DrawLitModels(batch, ModelBatch::Water, view, light);
    const auto shortSide = static_cast<float>(std::min(buffers.Size().x, buffers.Size().y));
    // At least 2 pixels here, which shrinking turns into 1 in the finished picture.
    ScreenPasses::DrawInk(buffers, view, RimColor, std::max(InkShare * shortSide, 2.f));
    if (!pose.scenery) {
        const Bounds bounds = Transformed({model.BoundsMin(), model.BoundsMax()}, world);
        ScreenPasses::DrawHighlights(buffers, view, {&RimColor, 1}, std::max(RimShare * shortSide, 2.f), bounds);
    }
    buffers.BeginTransparent();
    DrawLitModels(batch, ModelBatch::SeeThrough, view, light);
}

}  // namespace

Bitmap DrawPortrait(const Model& model, glm::ivec2 size, const PortraitPose& pose) {
    const Gl::TargetGuard guard;
    // The counters are put back at the end, so a portrait made in the middle of a frame does not
    // add to that frame's counts.
    const Gl::Counters counted = Gl::Drawn();
    RenderTarget picture(size);
    SceneBuffers buffers(size * Oversampling);
    Paint(model, pose, buffers);
    buffers.Colors().CopyTo(picture, TextureFilter::Bilinear);
    Gl::Drawn() = counted;
    return picture.Read();
}

}  // namespace Engine
