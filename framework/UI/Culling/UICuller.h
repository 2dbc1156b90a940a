#pragma once

#include "framework/UI/Culling/UICullingHelper.h"

namespace Quillbarn::UI::Culling {

/// Tells its subclass when a rectangle enters or leaves a viewport. It starts as not visible.
class UICuller : public Engine::Component {
public:
    virtual const Engine::UIRect* RTF() const = 0;

protected:
    virtual const Engine::UIRect* Viewport() const = 0;
    virtual void OnChangeVisible(bool isVisible) = 0;
    virtual void OnLateUpdate() {}

private:
    void OnLateFrame() final {
        UICullingHelper::CheckVisibility(RTF(), Viewport(), [this](bool isVisible) {
            if (std::exchange(_isVisible, isVisible) != isVisible) OnChangeVisible(isVisible);
        });
        OnLateUpdate();
    }

    bool _isVisible = false;
};

}  // namespace Quillbarn::UI::Culling
