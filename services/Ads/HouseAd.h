#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Action.h"
#include "engine/Scene/Component.h"
#include "services/Ads/AdMediation.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Services {

/// A placeholder ad on screen, over everything of the game's and across scene loads.
class HouseAd : public Engine::Component {
public:
    Engine::Event<> OnClicked;
    /// A video has played to its end. It stays until it is closed.
    Engine::Event<> OnWatched;
    Engine::Event<> OnClosed;

    /// The template, read ahead of its showing so that the game does not hitch then.
    static const HouseAd& Load(AdFormat format);
    /// Puts a new ad of the format on screen, from its template under "HouseAds".
    static HouseAd& Create(AdFormat format);

    void SetPosition(AdViewPosition position);
    void SetBackground(Engine::Color color);

    void Click() { OnClicked.Raise(); }
    void Close();

private:
    void OnCreate() override;
    Engine::Routine CloseOnBack();
    Engine::Routine Play();

    Engine::Ref<Engine::Image> background;
    bool closesOnBack = false;
    float videoLength = 0.f;  // seconds; 0 for a still
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Label> countdown;
    Engine::Action onVideoEnd;
    ENGINE_FIELDS(HouseAd, Component, background, closesOnBack, videoLength, progress, countdown, onVideoEnd)
    ENGINE_OPERATIONS(HouseAd, Component, Click, Close)
};

}  // namespace Services
