#pragma once

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "game/UI/Widgets.h"

/// A panel that stays in the scene, inactive, until it is opened. The backdrop, the close button and the back key all
/// go through `Close`.
class UIPopupBase : public Engine::Component {
public:
    virtual void Open();
    virtual void Close();

    /// From `Open` until `Close`; the object stays active a moment longer, while the panel shrinks.
    bool IsOpen() const { return Object().IsActive() && !isClosing; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Routine HoldBackdrop();
    void SetBackdropLive(bool isLive);

    Engine::Ref<Engine::Object> popupTransform;  ///< Scaled in and out; without it the popup comes and goes at once.
    bool playOpenAnimation = true;
    Engine::Ref<Engine::Button> background;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Label> closeText;  ///< Says that the backdrop of a delayed popup can now be tapped.
    bool isClosableAfterDelay = false;
    ENGINE_FIELDS(UIPopupBase, Component, popupTransform, playOpenAnimation, background, closeButton, closeText,
                  isClosableAfterDelay)
    ENGINE_OPERATIONS(UIPopupBase, Component, Open, Close)

    Engine::RoutineHandle hold;
    bool isClosing = false;
};
