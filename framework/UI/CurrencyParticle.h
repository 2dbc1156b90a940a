#pragma once

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace Quillbarn::UI {

/// One icon of a CurrencyEffector. A property whose part is missing ignores writes and reads as zero.
class CurrencyParticle : public Engine::Component {
public:
    Engine::Asset<Engine::Sprite> IconSprite() const { return _icon ? _icon->Sprite() : nullptr; }
    Engine::Vec2 SizeDelta() const { return _rectTransform ? _rectTransform->SizeDelta() : Engine::Vec2(0); }
    Engine::Vec2 AnchoredPosition() const {
        return _rectTransform ? _rectTransform->AnchoredPosition() : Engine::Vec2(0);
    }
    Engine::Vec3 LocalScale() const { return _rectTransform ? _rectTransform->Object().LocalScale() : Engine::Vec3(0); }
    float Alpha() const { return _group ? _group->Alpha() : 0; }

    void SetIconSprite(const Engine::Asset<Engine::Sprite>& sprite);
    void SetSizeDelta(Engine::Vec2 size);
    void SetAnchoredPosition(Engine::Vec2 position);
    void SetLocalScale(Engine::Vec3 scale);
    void SetAlpha(float alpha);

    bool IsUsed() const { return _isUsed; }
    void Use() { _isUsed = true; }
    /// Parks it: unused, unseen and far off.
    void Init();

private:
    Engine::Ref<Engine::UIRect> _rectTransform;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::CanvasGroup> _group;
    ENGINE_FIELDS(CurrencyParticle, Component, _rectTransform, _icon, _group)

    bool _isUsed = false;
};

}  // namespace Quillbarn::UI
