#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Curve.h"
#include "engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
}  // namespace Engine

namespace Quillbarn::UI::Popup {

/// Fades and scales a popup in and out. A callback runs once: when its animation ends, or when the next one cuts
/// it short. Asking for the state that was last asked for does nothing, and drops the callback.
class ShowHideDirector : public Engine::Component {
public:
    /// What was last asked for, also while it is still on its way.
    bool IsShown() const { return isShown; }
    void SetDuration(float seconds) { _duration = seconds; }

    void Show(std::function<void()> doneCallback = {}, bool isImmediately = false);
    void Hide(std::function<void()> doneCallback = {}, bool isImmediately = false);

private:
    void Direct(bool show, std::function<void()> doneCallback, bool isImmediately);
    Engine::Routine Animate();
    void Apply(float ratio, float scaleRatio) const;
    void RunDoneCallback();

    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroupList;
    std::vector<Engine::Ref<Engine::RawImage>> _rawImageList;
    std::vector<Engine::Ref<Engine::Image>> _imageList;
    std::vector<Engine::Ref<Engine::Object>> _transforms;
    float _duration = 0.25f;  // seconds
    /// How far the scale has come, over the time from 0 to 1. Without keys it keeps pace with the fade.
    Engine::Curve _curveForShow;
    Engine::Curve _curveForHide;
    ENGINE_FIELDS(ShowHideDirector, Component, _canvasGroupList, _rawImageList, _imageList, _transforms, _duration,
                  _curveForShow, _curveForHide)

    Engine::RoutineHandle _coDirecting;
    std::function<void()> _doneCallback;
    bool _isSetToIsShown = false;
    bool isShown = false;
    unsigned requestCount = 0;
};

}  // namespace Quillbarn::UI::Popup
