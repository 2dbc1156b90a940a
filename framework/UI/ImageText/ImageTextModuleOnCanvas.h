#pragma once

#include "engine/UI/Image.h"
#include "framework/UI/ImageText/CharacterType.h"
#include "framework/UI/ImageText/PunctuationControlModule.h"
#include "framework/Util/Pool/IPoolObject.h"

namespace Quillbarn::UI {

/// One pooled glyph.
class ImageTextModuleOnCanvas : public Engine::UIComponent, public Quillbarn::Util::IPoolObject {
public:
    void SetCharacterType(CharacterType type) { _characterType = type; }
    void SetPivot(Engine::Vec2 pivot) { _pivot = pivot; }
    /// Applies those two: a comma or a period is centred on the base line, and the others keep their pivot there.
    void Init();

    void SetParent(Engine::Object* parent);
    /// The object takes the sprite's name.
    void SetSpriteToImage(const Engine::Asset<Engine::Sprite>& sprite);
    void SetImageSize(Engine::Vec2 size);
    void SetColor(Engine::Color color);
    void ReturnToPool();

    void OnGenerate() override { _initParent = Object().Parent(); }
    void OnGet() override { Object().SetActive(true); }
    void OnReturn() override;

private:
    Engine::Ref<Engine::Image> _imageText;
    Engine::Ref<PunctuationControlModule> _punctuationControlModule;
    CharacterType _characterType = CharacterType::None;
    Engine::Vec2 _pivot{0};
    ENGINE_FIELDS(ImageTextModuleOnCanvas, UIComponent, _imageText, _punctuationControlModule, _characterType, _pivot)

    Engine::Ref<Engine::Object> _initParent;
};

}  // namespace Quillbarn::UI
