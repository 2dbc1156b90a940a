/*
 * Prepares the light of a picture in two maps and hands it to the model shader. Begin must come
 * first, as it empties the keywords; DrawShadows and DrawLamps then draw their maps and add the
 * keywords that match. SetInputs passes on the matrices and areas which those two worked out, so
 * it belongs after them. Both maps are laid over a box around the lit part of the view, found by
 * LitBox.
 */
#include "engine/Render/SceneLight.h"

#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/Render/Framebuffer.h"
#include "engine/Render/Lamp.h"
#include "engine/Render/ModelBatch.h"
#include "engine/Render/QuadBatch.h"
#include "engine/Render/Shader.h"
#include "engine/Render/View.h"
#include "engine/Scene/Roster.h"

namespace Engine {
namespace {

constexpr float ShadowBlurMetres = 0.0586f;
/// Shadows and lamps reach what stands between these heights, up to this far from the camera.
constexpr float LowestLit = -0.5f;
constexpr float HighestLit = 5.f;
constexpr float FarthestLit = 80.f;
/// How far beyond what is seen a shadow's caster may stand.
constexpr float CasterReach = 30.f;

Vec3 Linear(Color color, float intensity) {
    return Vec3(SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b)) * intensity;
}

/// The box, in the space that `toSpace` leads to, around the layer of the world that the view sees. It keeps its
/// size while the view travels, and moves by whole texels of a map laid over its x and y, so edges do not crawl.
Bounds LitBox(const View& view, const Mat4& toSpace, int texels) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1.f);
        return Vec3(point) / point.w;
    };
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = unproject(corner, -1.f);
        const Vec3 direction = Normalized(unproject(corner, 1.f) - start);
        for (const float height : {LowestLit, HighestLit}) {
            // A falling ray is followed to the given height: from 10 up with a slope of -0.5, it
            // meets 5 after 10 and -0.5 after 21. A level or rising ray never comes down to it, so
            // it runs the full distance. The clamp handles a start already below the height, where
            // the reach is negative.
            const float reach = direction.y < 0.f ? (height - start.y) / direction.y : FarthestLit;
            const Vec3 point = toSpace * Vec4(start + direction * glm::clamp(reach, 0.f, FarthestLit), 1.f);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Rounding up to whole units hides the small changes in size that come from float error as the
    // view moves. The added quarter gives some room for the shift of the centre below. A half
    // width of 12.3 becomes 13, which makes a texel 26 / 2048 wide on the fine map.
    const Vec3 extents = glm::ceil((max - min) / 2.f + 0.25f);
    const Vec3 texel = extents * 2.f / static_cast<float>(texels);
    const Vec3 center = glm::round((min + max) / 2.f / texel) * texel;
    return {center - extents, center + extents};
}

// The margin widens only the depth range, so what stands outside the box along z is still drawn
// while the texels keep their size.
Mat4 Projection(const Bounds& box, float margin) {
    const auto [min, max] = box;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z - margin, max.z + margin);
}

}  // namespace

void SceneLight::Begin(const Daylight& value) {
    daylight = value;
    keywords.clear();
}

void SceneLight::DrawShadows(const View& view, ModelBatch& models, bool fine) {
    Shader* shader = daylight.shadows ? Shader::Find("Shadow") : nullptr;
    if (!shader) return;
    const int texels = fine ? 2048 : 1024;
    // Storage of this format cannot be resized, so a change of `fine` makes a new texture, and the
    // framebuffer must be made anew to point at it.
    if (shadowMap->Size().x != texels) {
        shadowMap.emplace(glm::ivec2(texels), TextureFormat::Shadow);
        shadowFramebuffer = Gl::MakeFramebuffer({}, &*shadowMap);
    }
    const Mat4 toSunSpace = Compose(Vec3(0.f), Inverse(LookRotation(-ToSun(), Axis::Forward)), Vec3(1.f));
    const Bounds box = LitBox(view, toSunSpace, texels);
    const Mat4 viewProjection = Projection(box, CasterReach) * toSunSpace;
    // Halving and then adding a half takes clip space from -1..1 to the 0..1 of texture
    // coordinates and stored depth.
    worldToShadow = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection;
    // The box is twice its extents wide, so this is the blur as a fraction of the map. It stays
    // the same width in the world when the box grows.
    shadowBlur = ShadowBlurMetres / (2.f * Vec2(box.Extents()));
    keywords += fine ? "SHADOWS FINE " : "SHADOWS ";

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, texels, texels);
    Gl::SetState(Gl::Blend::Off, Gl::Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths back, more so on steep slopes, so that a lit surface does not
    // shadow itself through the map's coarse depths.
    glPolygonOffset(fine ? 3.f : 1.5f, 4.f);
    shader->Use();
    shader->Set("_ViewProjection", viewProjection);
    models.Draw(ModelBatch::Shadow, *shader);
}

void SceneLight::DrawLamps(const View& view, QuadBatch& quads) {
    if (Roster<Lamp>::All().empty()) return;
    // Swaps y and z, so (3, 2, 7) becomes (3, 7, 2): the map lies over the ground and height
    // becomes depth.
    const Mat4 fromAbove({1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
    const Bounds box = LitBox(view, fromAbove, lampMap.Size().x);
    // Holds the corner and one over the size, so that (position - corner) * scale runs from 0 to 1
    // across the map.
    lampArea = Vec4(Vec2(box.min), 0.5f / Vec2(box.Extents()));
    for (const Ref<Lamp>& lamp : Roster<Lamp>::All()) {
        if (!view.Sees(lamp->Object().Layer())) continue;
        const Vec3 light = Linear(lamp->color, lamp->intensity);
        quads.Add({Glow(),
                   Flat(lamp->Object().Position()),
                   Axis::Right * lamp->range,
                   Axis::Forward * lamp->range,
                   {light.x, light.y, light.z},
                   true});
    }
    keywords += "LAMPS ";
    // Clear also binds the lamp map, so it has to come before Flush, which draws into the bound
    // target.
    lampMap.Clear(Colors::Clear);
    quads.Flush(Projection(box, FarthestLit) * fromAbove, Gl::Depth::Off);
}

void SceneLight::AddHalos(const View& view, QuadBatch& quads) {
    constexpr float HaloOpacity = 0.55f;
    for (const Ref<Lamp>& lamp : Roster<Lamp>::All()) {
        if (lamp->halo <= 0.f || !view.Sees(lamp->Object().Layer())) continue;
        // Through the lamp's middle, it surrounds the shade without bleaching it. A low one comes forward, or the
        // ground would cut it off.
        const Vec3 centre = lamp->Object().Position();
        // With a halo of 2 and its middle at height 0.5, the quad moves 1.5 towards the camera. A
        // lamp at least as high as its halo's size stays in place.
        const float lead = glm::max(lamp->halo - centre.y, 0.f);
        quads.Add({Glow(), centre - view.forward * lead, view.right * lamp->halo, view.up * lamp->halo,
                   lamp->color.WithAlpha(HaloOpacity), true});
    }
}

Texture* SceneLight::Glow() {
    if (!glow) glow = Texture::Load("Particles/Glow");
    return glow.get();
}

void SceneLight::SetInputs(Shader& shader) {
    shader.Set("_ToSun", ToSun());
    shader.Set("_SunColor", Linear(daylight.sunColor, daylight.sunIntensity));
    shader.Set("_SkyColor", Linear(daylight.skyColor, daylight.skyIntensity));
    shader.Set("_GroundColor", Linear(daylight.groundColor, daylight.skyIntensity));
    shader.Set("_ShadowMap", *shadowMap, 0);
    shader.Set("_WorldToShadow", worldToShadow);
    shader.Set("_ShadowBlur", shadowBlur);
    shader.Set("_LampMap", *lampMap.ColorTexture(), 1);
    shader.Set("_LampArea", lampArea);
}

}  // namespace Engine
