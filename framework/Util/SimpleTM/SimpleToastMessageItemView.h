#pragma once

#include <functional>

#include "engine/Core/Curve.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "framework/Util/SimpleTM/SimpleToastMessageSettings.h"

namespace Quillbarn::Util::STM {

/// The toast itself: it rises and fades in, holds, and rises further while fading out.
class SimpleToastMessageItemView : public Engine::Component {
public:
    void Init(const SimpleToastMessageSettings& settings);
    void SetFont(std::string_view font, Engine::Asset<Engine::UIMaterial> fontMaterial);
    /// Replaces the toast that is showing, whose callback is dropped.
    void Show(std::string_view message, std::function<void()> doneCallback);

private:
    Engine::Routine Play(std::function<void()> doneCallback);
    Engine::Routine Rise(float fromHeight, float toHeight, float toAlpha);

    Engine::Ref<Engine::Image> _imageBg;
    Engine::Ref<Engine::Label> _tmpMessage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Curve _curve;
    Engine::Ref<Engine::UIRect> _rtfSelf;
    ENGINE_FIELDS(SimpleToastMessageItemView, Component, _imageBg, _tmpMessage, _canvasGroup, _curve, _rtfSelf)

    Engine::RoutineHandle _coShow;
};

}  // namespace Quillbarn::Util::STM
