/*
 * Pools the glyph pictures of one character and holds the sprite and pivot that belong to it. Both
 * setters only store their value and touch no glyph, so a creator should call them before the pool
 * makes its first one.
 */
#pragma once

#include "framework/UI/BaseObjectPool.h"
#include "framework/UI/ImageText/ImageTextModuleOnCanvas.h"

namespace Quillbarn::UI {

/// The glyphs of one character in one theme.
class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    const Engine::Asset<Engine::Sprite>& GetSprite() const { return _targetSprite; }
    void SetSprite(Engine::Asset<Engine::Sprite> sprite) { _targetSprite = std::move(sprite); }
    void SetPivot(Engine::Vec2 pivot) { _pivot = pivot; }

private:
    void OnInit() override;
    void OnGrow(ImageTextModuleOnCanvas& glyph) override { SetUp(glyph); }
    void SetUp(ImageTextModuleOnCanvas& glyph) const;

    Engine::Asset<Engine::Sprite> _targetSprite;
    Engine::Vec2 _pivot{0};
    ENGINE_FIELDS(ImageTextPool, BaseObjectPool, _targetSprite, _pivot)
};

}  // namespace Quillbarn::UI
