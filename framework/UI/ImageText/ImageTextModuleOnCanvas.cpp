/*
 * Dresses one glyph object with its sprite, size, colour and pivot, and hands it back to the pool
 * that owns it.
 */
#include "framework/UI/ImageText/ImageTextModuleOnCanvas.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(ImageTextModuleOnCanvas)

void ImageTextModuleOnCanvas::Init() {
    // Reads the stored type and pivot, so both must be set before Init; a later change shows only
    // after another Init.
    const bool isMark = _characterType == CharacterType::Comma || _characterType == CharacterType::Period;
    if (_punctuationControlModule) _punctuationControlModule->SetPivot(isMark ? Vec2(0.5f) : _pivot);
}

void ImageTextModuleOnCanvas::SetParent(Engine::Object* parent) {
    Object().SetParent(parent, Engine::Object::Keep::LocalPose);
}

void ImageTextModuleOnCanvas::SetSpriteToImage(const Asset<Sprite>& sprite) {
    if (_imageText) _imageText->SetSprite(sprite);
    if (sprite) Object().SetName(sprite->Name());
}

void ImageTextModuleOnCanvas::SetImageSize(Vec2 size) {
    Rectangle().SetSizeDelta(size);
    if (_punctuationControlModule) _punctuationControlModule->SetSize(size);
}

void ImageTextModuleOnCanvas::SetColor(Color color) {
    if (_imageText) _imageText->SetColor(color);
}

void ImageTextModuleOnCanvas::ReturnToPool() {
    // A glyph that belongs to no pool stays where it is.
    if (OwnPool()) OwnPool()->Return(this);
}

void ImageTextModuleOnCanvas::OnReturn() {
    // A printer may have moved the glyph under itself, so it goes back to the parent that it had
    // when generated.
    if (_initParent && Object().Parent() != _initParent.Get()) SetParent(_initParent.Get());
}

}  // namespace Quillbarn::UI
