#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
class CanvasGroup;
class CanvasScaler;
class Image;
class Label;
class Sprite;
class UIRect;
}  // namespace Engine

namespace Quillbarn::Core {

/// The loading screen of the first scene. It shows the logos, fills its bar while the app starts up, loads the next
/// scene beneath itself, gives an interstitial a moment to load, and then removes itself.
class Loader : public Engine::Component {
public:
    static constexpr int NextSceneIdx = 1;

    static bool IsDone();
    /// Raised once, just before `IsDone` turns true.
    static Engine::Event<>& OnLoadComplete();

    /// This game shows no ad on opening.
    void ShowAppOpenAdIfAvailable() {}

private:
    struct LogoInfo {
        Engine::Ref<Engine::UIRect> _rtfSelf;
        Engine::Ref<Engine::Animator> _animator;
        Engine::Ref<Engine::Image> _mainLogo;
        std::vector<Engine::Ref<Engine::Image>> _subLogos;
        ENGINE_RECORD(_rtfSelf, _animator, _mainLogo, _subLogos)
    };

    struct LogoQuillbarnOnly {
        Engine::Ref<Engine::CanvasGroup> _canvasGroup;
        LogoInfo _quillbarn;
        ENGINE_RECORD(_canvasGroup, _quillbarn)
    };

    struct LogoWithPartner {
        Engine::Ref<Engine::CanvasGroup> _canvasGroup;
        LogoInfo _quillbarn;
        LogoInfo _partner;
        ENGINE_RECORD(_canvasGroup, _quillbarn, _partner)
    };

    /// A picture, and the words that go with it.
    struct Message {
        Engine::Asset<Engine::Sprite> picture;
        std::string caption;
        ENGINE_RECORD(picture, caption)
    };

    using Animators = std::vector<Engine::Ref<Engine::Animator>>;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Routine Start();
    void FitLandscape();
    /// Whether the build has a partner, whose picture is then in place.
    bool ShowPartnerLogo();
    Engine::Routine CO_Loading(Engine::Ref<Engine::CanvasGroup> logoCanvasGroup, Animators animators);
    Engine::Routine FadeOut(Engine::Ref<Engine::CanvasGroup> logoCanvasGroup);
    void ShowMessage();
    /// Takes the seconds off the timer and sizes the gauge by what is left.
    void updateGauge(float seconds);
    void AfterProc();

    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::UIRect> _bgRtf;
    Engine::Ref<Engine::UIRect> _loadingGauge;  ///< Laid out at its full width.
    Engine::Ref<Engine::Object> _bar;
    Engine::Ref<Engine::Image> _loadingMessage;
    Engine::Ref<Engine::Label> _loadingCaption;
    std::vector<Message> _loadingMessageSprites;
    std::vector<Message> _loadingMessageSprites_kr;
    std::vector<Message> _loadingMessageSprites_jp;
    LogoQuillbarnOnly _logoQuillbarnOnly;
    LogoWithPartner _logoWithParnter;
    ENGINE_FIELDS(Loader, Component, _canvasScaler, _bgRtf, _loadingGauge, _bar, _loadingMessage, _loadingCaption,
                  _loadingMessageSprites, _loadingMessageSprites_kr, _loadingMessageSprites_jp, _logoQuillbarnOnly,
                  _logoWithParnter)

    float loadingTimer = 0;  // seconds until the gauge is full
    Engine::Vec2 fullGauge;
};

}  // namespace Quillbarn::Core
