/*
 * Polls the sibling popups late in each frame and moves the group's alpha towards hidden or shown.
 */
#include "game/UI/View/FadeBehindPopups.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "game/UI/Popup/UIPopupBase.h"

using namespace Engine;

ENGINE_COMPONENT(FadeBehindPopups)

void FadeBehindPopups::OnCreate() {
    group = RequireComponent<CanvasGroup>();
    // Siblings are collected once, so a popup added to the parent later is not watched.
    for (Engine::Object* sibling : Object().Parent()->Children()) {
        if (auto* popup = sibling->GetComponent<UIPopupBase>()) popups.emplace_back(popup);
    }
}

void FadeBehindPopups::OnLateFrame() {
    constexpr float FadeTime = 0.15f;
    const bool isCovered = std::ranges::any_of(popups, &UIPopupBase::IsOpen);
    // A frame of 0.03 s changes alpha by 0.2, so a full fade takes five such frames.
    group->SetAlpha(group->Alpha() + (isCovered ? -1.f : 1.f) * Time::UnscaledDelta() / FadeTime);
}
