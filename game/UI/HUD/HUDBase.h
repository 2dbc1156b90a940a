#pragma once

#include "game/UI/HUD/ScreenAnchor.h"
#include "game/UI/Widgets.h"

/// A screen element that floats over an object of the world. Without a target it stays where it is.
class HUDBase : public Engine::Component {
public:
    HUDBase& SetTarget(Engine::Ref<Engine::Object> value);
    HUDBase& SetTarget(Engine::Ref<Engine::Object> value, Engine::Vec3 offset);
    void SetOffset(Engine::Vec3 offset) { displayOffset = offset; }

    virtual void Show();
    virtual void Hide() { Object().SetActive(false); }

protected:
    void OnLateFrame() override { Follow(); }
    void Follow();

private:
    Engine::Vec3 displayOffset{0.f};  ///< Metres.
    ENGINE_FIELDS(HUDBase, Component, displayOffset)

    Engine::Ref<Engine::Object> target;
    ScreenAnchor anchor;
};
