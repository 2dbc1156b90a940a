/*
 * Shows a looked-up text on one reused object that rises 80 units in 1.5 seconds and then hides
 * itself.
 */
#include "game/UI/HUD/HUDToast.h"

#include "engine/Animation/Tween.h"
#include "engine/UI/Label.h"
#include "game/Managers/LanguageManager.h"

using namespace Engine;

ENGINE_COMPONENT(HUDToast)

void HUDToast::Show(std::string_view key) {
    text->SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::Common, key));
    Object().SetActive(true);
    Object().SetLocalPosition({0, 180, 0});
    // An earlier rise left running would fight the new one, and its end would hide the new message
    // early.
    Tweens::Kill(Object());
    Tweens::MoveLocal(Object(), {0, 260, 0}, 1.5f).SetEase(Ease::Linear).OnComplete([this] {
        Object().SetActive(false);
    });
}
