/*
 * Draws a camera's view at a scaled size and resizes the result into the target. `Draw` gathers
 * models and light, draws shadows, opaque models and water, runs screen passes and custom passes
 * over that, and adds whatever is see-through before the final copy. The gatherer, light, model
 * batch and quad batch are shared by these steps and refilled for each picture, so the order
 * matters: what one step gathers, the later ones draw.
 */
#include "engine/Render/Pipeline.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/JointAttachment.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Window.h"
#include "engine/Render/AmbientOcclusion.h"
#include "engine/Render/DrawHooks.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/ParticleRenderer.h"
#include "engine/Render/ScreenPasses.h"
#include "engine/Render/VolumeStack.h"
#include "engine/Scene/Roster.h"

namespace Engine {
namespace {

constexpr float HighlightPixels = 4.f;
/// From this scale up, shrinking the picture smooths its edges well enough.
constexpr float FineScale = 1.5f;
constexpr std::size_t MostBufferSizes = 3;

// Needs a current GL context, since the driver is asked for its name. The two prefixes are Mesa's
// software renderers.
bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Gives the factor from target size to drawing size; a render scale set above 0 overrides the
// rest. 1280 by 720 is 921,600 pixels and gets 2, while 1920 by 1080 is 2,073,600 and gets 1. In
// software the latter gets the root of 1.1 / 2.07, about 0.73, and smaller targets stop at 1.
float ScaleFor(glm::ivec2 size) {
    if (Graphics::RenderScale() > 0.f) return Graphics::RenderScale();
    // A screen with more pixels than this has them so small that the cheaper smoothing does.
    constexpr float ManyPixels = 1.1e6f;
    const float pixels = static_cast<float>(size.x) * static_cast<float>(size.y);
    // Someone playing without a graphics card needs frames more than pixels.
    if (Window::IsOpen() && DrawsInSoftware()) return std::min(std::sqrt(ManyPixels / pixels), 1.f);
    return pixels <= ManyPixels ? 2.f : 1.f;
}

void AddParticles(const View& view, QuadBatch& quads) {
    for (const Ref<ParticleRenderer>& renderer : Roster<ParticleRenderer>::All()) {
        if (view.Sees(renderer->Object().Layer())) renderer->AddQuads(view, quads);
    }
}

}  // namespace

// Features are created in the order they were registered; a factory registered after this is not
// picked up.
Pipeline::Pipeline() {
    for (const RendererFeature::Factory make : RendererFeature::Factories()) features.emplace_back(make())->Create();
}

Pipeline::~Pipeline() {
    for (const auto& feature : features) feature->Dispose();
}

SceneBuffers& Pipeline::BuffersOf(glm::ivec2 size) {
    for (SceneBuffers& buffers : recentBuffers) {
        if (buffers.Size() == size) return buffers;
    }
    // The buffers made first are dropped, however lately they were used, because a hit does not
    // move its entry.
    if (recentBuffers.size() == MostBufferSizes) recentBuffers.pop_front();
    return recentBuffers.emplace_back(size);
}

void Pipeline::Draw(const View& view, RenderTarget& target) {
    const JointAttachment::Posed attachments;
    const float scale = ScaleFor(target.Size());
    // The conversion rounds down, so a tiny target at a scale below 1 could otherwise end up with
    // a side of 0.
    SceneBuffers& buffers = BuffersOf(glm::max(glm::ivec2(Vec2(target.Size()) * scale), 1));
    VolumeStack::Current().Update(view.position);

    const RenderingData data{view, buffers.Colors()};
    RenderContext context(buffers, view);
    PassQueue queue;
    for (const auto& feature : features) feature->AddRenderPasses(queue, data);
    for (RenderPass* pass : queue.Passes()) Guarded("render pass", [&] { pass->OnCameraSetup(data); });
    // Passes of the same event run in the order they were queued. The events themselves follow the
    // calls below, not the numbers in the enum.
    const auto runPasses = [&](RenderPassEvent event) {
        for (RenderPass* pass : queue.Passes()) {
            if (pass->renderPassEvent == event) Guarded("render pass", [&] { pass->Execute(context, data); });
        }
    };

    DrawOpaque(view, buffers, scale >= FineScale);
    runPasses(RenderPassEvent::AfterOpaques);
    runPasses(RenderPassEvent::BeforeTransparents);
    if (const auto& bounds = gatherer.HighlightBounds()) {
        const float width = HighlightPixels * buffers.PixelScale();
        ScreenPasses::DrawHighlights(buffers, view, gatherer.HighlightColors(), width, *bounds);
    }
    // From a scale of 1.5 up, the bilinear copy at the end smooths the edges instead.
    if (scale < FineScale) ScreenPasses::SmoothEdges(buffers);
    DrawTransparent(view, buffers);
    runPasses(RenderPassEvent::AfterTransparents);
    buffers.Colors().CopyTo(target, TextureFilter::Bilinear);
    for (RenderPass* pass : queue.Passes()) pass->OnCameraCleanup();
}

// The light must begin first, because gathering asks it for the direction to the sun. Gathering
// then fills the batch that the shadows and both model passes draw.
void Pipeline::DrawOpaque(const View& view, SceneBuffers& buffers, bool fine) {
    light.Begin(Lighting::Current());
    gatherer.Gather(view, {Frustum(view.viewProjection), light.ToSun()}, models);
    light.DrawShadows(view, models, fine);
    light.DrawLamps(view, quads);
    buffers.BeginOpaque(view.background);
    DrawModels(ModelBatch::Opaque, view);
    DrawModels(ModelBatch::Water, view);

    const AmbientOcclusion* occlusion = VolumeStack::Current().Get<AmbientOcclusion>();
    if (occlusion && occlusion->IsActive()) ScreenPasses::DrawAmbientOcclusion(buffers, view, *occlusion);
}

// Particles and halos share one flush, after the see-through models. Testing depth without writing
// it lets opaque models hide them without their hiding one another.
void Pipeline::DrawTransparent(const View& view, SceneBuffers& buffers) {
    buffers.BeginTransparent();
    DrawModels(ModelBatch::SeeThrough, view);
    AddParticles(view, quads);
    light.AddHalos(view, quads);
    quads.Flush(view.viewProjection, Gl::Depth::Test);
    Global<DrawHooks>().OnTransparent.Raise(view);
}

void Pipeline::DrawModels(ModelBatch::Pass pass, const View& view) {
    // The counter runs over all drawing, so the difference keeps shadows and quads out of
    // `triangles`.
    const long before = Gl::Drawn().triangles;
    DrawLitModels(models, pass, view, light);
    triangles += Gl::Drawn().triangles - before;
}

// The caller binds the target. Water and see-through models share a shader variant and differ in
// state: water overwrites the colour and writes depth, see-through models blend and only test it.
// An empty pass returns before any state changes.
void DrawLitModels(ModelBatch& models, ModelBatch::Pass pass, const View& view, SceneLight& light) {
    if (models.IsEmpty(pass)) return;
    Shader* shader = Shader::Find("Model", light.Keywords() + (pass == ModelBatch::Opaque ? "" : "WATER"));
    if (!shader) return;
    const bool opaque = pass != ModelBatch::SeeThrough;
    Gl::SetState(opaque ? Gl::Blend::Off : Gl::Blend::Premultiplied,
                 opaque ? Gl::Depth::TestAndWrite : Gl::Depth::Test);
    shader->Use();
    shader->Set("_View", view.view);
    shader->Set("_ViewProjection", view.viewProjection);
    shader->Set("_Time", static_cast<float>(Time::Now()));
    light.SetInputs(*shader);
    models.Draw(pass, *shader);
}

}  // namespace Engine
