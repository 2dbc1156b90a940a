/*
 * Prepares the pool's waiting glyphs, giving each the one character, pivot and sprite that this
 * pool stands for.
 */
#include "framework/UI/ImageText/ImageTextPool.h"

namespace Quillbarn::UI {

ENGINE_COMPONENT(ImageTextPool)

void ImageTextPool::OnInit() {
    for (const Engine::Ref<ImageTextModuleOnCanvas>& glyph : _pool->GetInactives()) {
        if (glyph) {
            SetUp(*glyph);
        } else {
            Engine::Log::Error("ImageTextPool, OnInit(), current is null -> " + Object().Name());
        }
    }
}

void ImageTextPool::SetUp(ImageTextModuleOnCanvas& glyph) const {
    // Type and pivot come before Init, which reads both to place the glyph.
    glyph.SetCharacterType(EumType());
    glyph.SetPivot(_pivot);
    glyph.Init();
    glyph.SetSpriteToImage(_targetSprite);
}

}  // namespace Quillbarn::UI
