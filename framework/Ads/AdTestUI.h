#pragma once

#include <string_view>

#include "engine/Scene/Component.h"
#include "engine/Scene/Operation.h"

namespace Engine {
class Label;
}

namespace Quillbarn::Ads {

/// A development panel for trying the ad manager by hand, without the pacing rules.
class AdTestUI : public Engine::Component {
public:
    /// Opens the panel, unless it is open.
    static void Create();

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

    void AppendLog(std::string_view text);

private:
    void OnCreate() override { Object().SetKept(true); }

    /// Logs the request, and whether the ad manager is there to take it.
    bool Announce(std::string_view request);
    /// A callback that logs the request's result for as long as the panel is open.
    auto Reporter(std::string_view request);

    Engine::Ref<Engine::Label> _log;
    ENGINE_FIELDS(AdTestUI, Component, _log)
    ENGINE_OPERATIONS(AdTestUI, Component, OnShowBanner, OnHideBanner, OnShowInterstitial, OnShowRewardVideo,
                      OnClearLog, OnClose)
};

}  // namespace Quillbarn::Ads
