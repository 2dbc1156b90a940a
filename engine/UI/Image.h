#pragma once

#include "engine/UI/Graphic.h"
#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/Sprite.h"

namespace Engine {

/// The way in which an image fills as its amount grows. The round ones start at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
ENGINE_ENUM(ImageFill, None, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// Shows a sprite, tinted by its colour, or without one a plain rectangle. A sprite with a border is sliced.
class Image : public Graphic, public LayoutSource {
public:
    const Asset<Engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(Asset<Engine::Sprite> value);
    /// Shown in place of the sprite while it is set.
    const Asset<Engine::Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(Asset<Engine::Sprite> value);

    ImageFill Fill() const { return fill; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    const Engine::Sprite* MainSprite() const override;
    LayoutSizes Measure(int axis) override;

protected:
    void BuildMesh(MeshBuilder& mesh) override;
    /// The whole picture, before it is cut to the fill amount.
    virtual void AddPicture(MeshBuilder& mesh, const Rect& area);

private:
    void CutToFill(MeshBuilder& mesh, const Rect& area) const;

    Asset<Engine::Sprite> sprite;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.f;
    bool keepAspect = true;  ///< A sprite that is not sliced keeps its proportions inside the rectangle.
    ENGINE_FIELDS(Image, Graphic, sprite, fill, fillAmount, keepAspect)

    Asset<Engine::Sprite> overrideSprite;
};

}  // namespace Engine
