#pragma once

#include <vector>

#include "game/UI/HUD/HUDBase.h"

/// Shows how a customer or an employee feels.
class HUDEmojiBubble : public HUDBase {
public:
    void Show() override;
    /// Shrinks, and then goes back to the UI manager: do not use it afterwards.
    void Hide() override;
    /// 1 and 2 are content, 3 is asleep, 4 wants a seat.
    void SetIcon(int index);
    /// Call it after `Show`.
    void SetHideTime(float seconds);

private:
    void OnCreate() override { originScale = Object().LocalScale(); }
    Engine::Routine HideAfter(float seconds);

    Engine::Ref<Engine::Image> iconImage;
    std::vector<Engine::Asset<Engine::Sprite>> iconList;
    ENGINE_FIELDS(HUDEmojiBubble, HUDBase, iconImage, iconList)

    Engine::Vec3 originScale{1.f};
};
