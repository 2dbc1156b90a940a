#pragma once

#include <array>

#include "game/UI/HUD/ScreenAnchor.h"
#include "game/UI/Widgets.h"

class BaseController;
class EnemyController;
class PlayerController;

/// The health bar over the player or an enemy. It shows while its target is hurt and alive.
class HUDFollowHpBar : public Engine::Component {
public:
    void SetTarget(EnemyController& enemy);
    /// `height` is in metres above the player's feet.
    void SetTarget(PlayerController& player, float height);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Vec3 offset{0.f};
    Engine::Ref<Engine::Slider> hpSlider;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> levelImage;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> hpImage;
    std::array<Engine::Asset<Engine::Sprite>, 2> hpImageList;  ///< The player's, then an enemy's.
    ENGINE_FIELDS(HUDFollowHpBar, Component, offset, hpSlider, levelText, levelImage, canvas, hpImage, hpImageList)

    Engine::Ref<BaseController> target;
    ScreenAnchor anchor;
};
