#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Frustum.h"
#include "engine/Render/Lighting.h"
#include "engine/Render/RenderTarget.h"

namespace Engine {

class ModelBatch;
class QuadBatch;
class Shader;
struct View;

/// The light of one picture: daylight, the sun's shadow map, and a map of the lamps seen from above.
class SceneLight {
public:
    /// Starts a picture with neither shadows nor lamps.
    void Begin(const Daylight& value);
    Vec3 ToSun() const { return Normalized(daylight.toSun); }

    /// `fine` spends four times the texels and four times the samples.
    void DrawShadows(const View& view, ModelBatch& models, bool fine);
    void DrawLamps(const View& view, QuadBatch& quads);
    void AddHalos(const View& view, QuadBatch& quads);

    /// The model shader's keywords for what has been drawn of this light.
    const std::string& Keywords() const { return keywords; }
    /// Hands the light to the model shader, which is in use, on texture units 0 and 1.
    void SetInputs(Shader& shader);

private:
    Texture* Glow();

    Daylight daylight;
    std::string keywords;
    std::optional<Texture> shadowMap{std::in_place, glm::ivec2(1), TextureFormat::Shadow};
    Gl::Name shadowFramebuffer;
    Mat4 worldToShadow{1.f};
    Vec2 shadowBlur{0.f};
    RenderTarget lampMap{{256, 256}};
    Vec4 lampArea{0.f};
    std::shared_ptr<Texture> glow;
};

}  // namespace Engine
