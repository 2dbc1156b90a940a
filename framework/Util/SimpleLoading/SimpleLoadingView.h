#pragma once

#include <functional>

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "framework/Util/SimpleLoading/SimpleLoadingSettings.h"

namespace Quillbarn::Util {

/// A full cover that fades, and a lighter one with a turning icon that shows only while the full one does not.
class SimpleLoadingView : public Engine::Component {
public:
    using Done = std::function<void()>;

    void Init(SimpleLoadingSettings value);

    bool IsVisibleFullOfScreen() const { return fullShown; }
    bool IsVisiblePartsOfScreen() const { return partsShown; }
    /// The callback comes when the fade ends or is cut short by the next; at once if there is nothing to fade.
    void ShowFullOfScreen(Done doneCallback);
    void HideFullOfScreen(Done doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

private:
    struct ScreenInfo {
        Engine::Ref<Engine::Object> Self;
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
        Engine::Ref<Engine::Image> Dimd;
        Engine::Ref<Engine::Image> Thumbnail;
        Engine::Ref<Engine::Object> ThumbnailRtf;
        ENGINE_RECORD(Self, CanvasGroup, Dimd, Thumbnail, ThumbnailRtf)
    };

    void SetFullShown(bool shown, Done doneCallback);
    Engine::Routine Fade(bool in);
    Engine::Routine TurnIcon(float turnsPerSecond);

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;
    ENGINE_FIELDS(SimpleLoadingView, Component, _fullOfScreen, _partsOfScreen)

    SimpleLoadingSettings settings;
    Done pending;
    Engine::RoutineHandle fade;
    Engine::RoutineHandle iconMotion;
    bool fullShown = false;
    bool partsShown = false;
};

}  // namespace Quillbarn::Util
