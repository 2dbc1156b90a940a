/*
 * Passes an icon's look and placement on to the parts that draw it, and resets them between
 * flights.
 */
#include "framework/UI/CurrencyParticle.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(CurrencyParticle)

void CurrencyParticle::SetIconSprite(const Asset<Sprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

void CurrencyParticle::SetSizeDelta(Vec2 size) {
    if (_rectTransform) _rectTransform->SetSizeDelta(size);
}

void CurrencyParticle::SetAnchoredPosition(Vec2 position) {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}

void CurrencyParticle::SetLocalScale(Vec3 scale) {
    if (_rectTransform) _rectTransform->Object().SetLocalScale(scale);
}

void CurrencyParticle::SetAlpha(float alpha) {
    if (_group) _group->SetAlpha(alpha);
}

void CurrencyParticle::Init() {
    // Position and alpha each hide the icon; the scale is reset so that the next flight does not
    // inherit the last one's.
    SetAnchoredPosition({100000, 0});
    SetLocalScale(Vec3(1));
    SetAlpha(0);
    _isUsed = false;
}

}  // namespace Quillbarn::UI
