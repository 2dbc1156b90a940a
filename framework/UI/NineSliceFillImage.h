#pragma once

#include <algorithm>
#include <optional>

#include "engine/Render/Bitmap.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/Sprite.h"

/// Draws part of a sliced sprite, so that a gauge keeps its round ends at their true size while it fills. Without a
/// sprite it is a plain rectangle.
class NineSliceFillImage : public Engine::Graphic, public Engine::LayoutSource {
public:
    /// The side towards which the fill grows.
    enum class FillDirection { Right, Left, Up, Down };

    const Engine::Asset<Engine::Sprite>& Sprite() const { return m_Sprite; }
    void SetSprite(Engine::Asset<Engine::Sprite> value) { ChangeSprite(m_Sprite, std::move(value)); }
    /// The sprite that shows: the override while there is one.
    const Engine::Asset<Engine::Sprite>& OverrideSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    void SetOverrideSprite(Engine::Asset<Engine::Sprite> value) { ChangeSprite(m_OverrideSprite, std::move(value)); }

    FillDirection Direction() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value) { Change(m_FillDirection, value); }
    /// From 0 to 1.
    float FillAmount() const { return Engine::Clamp01(m_FillAmount); }
    void SetFillAmount(float value) { Change(m_FillAmount, Engine::Clamp01(value)); }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { Change(m_FillCenter, value); }

    /// At least 0.01. Above 1 the borders are drawn smaller.
    float PixelsPerUnitMultiplier() const { return std::max(0.01f, m_PixelsPerUnitMultiplier); }
    void SetPixelsPerUnitMultiplier(float value) { Change(m_PixelsPerUnitMultiplier, value); }
    /// The sprite's pixels to a unit of the canvas. Sprites and canvases share one density.
    float PixelsPerUnit() const { return PixelsPerUnitMultiplier(); }
    bool HasBorder() const { return MainSprite() && MainSprite()->Border() != Engine::Vec4(0); }

    const Engine::Sprite* MainSprite() const override { return OverrideSprite().Get(); }
    Engine::LayoutSizes Measure(int axis) override;
    bool IsHitAt(Engine::Vec2 point) const override;

    /// Above 0, a touch counts only on the filled part, where the sprite is at least this opaque.
    float alphaHitTestMinimumThreshold = 0;

private:
    void BuildMesh(Engine::MeshBuilder& mesh) override;

    void ChangeSprite(Engine::Asset<Engine::Sprite>& field, Engine::Asset<Engine::Sprite> value);
    /// The part of `whole` that the fill covers.
    Engine::Rect FilledPart(Engine::Rect whole) const;
    /// Adds what of the cell lies in `filled`.
    void GenerateFilledSprite(Engine::MeshBuilder& mesh, const Engine::Rect& cell, const Engine::Rect& uv,
                              const Engine::Rect& filled) const;
    /// Throws when the sprite has no pixels.
    float AlphaAt(Engine::Vec2 uv) const;

    Engine::Asset<Engine::Sprite> m_Sprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1;
    ENGINE_FIELDS(NineSliceFillImage, Graphic, m_Sprite, m_FillDirection, m_FillAmount, m_FillCenter,
                  m_PixelsPerUnitMultiplier)

    Engine::Asset<Engine::Sprite> m_OverrideSprite;
    mutable std::optional<Engine::Bitmap> pixels;  // made for the first touch that needs them
};

ENGINE_ENUM(NineSliceFillImage::FillDirection, Right, Left, Up, Down)
