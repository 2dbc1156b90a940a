#pragma once

#include <string>

#include "engine/Core/Text.h"
#include "engine/Platform/Input.h"
#include "engine/UI/UIRect.h"
#include "framework/Ads/AdManager.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "services/Ads/AdMediationStandIn.h"
#include "services/Service.h"
#include "tests/support/AnalyticsFixture.h"

namespace Testing {

/// The ad layer over the scriptable mediation stand-in.
class AdsFixture : public AnalyticsFixture {
protected:
    /// Longer than any chain of the stand-in's answers.
    static constexpr double Moment = 0.4;

    static void SetRemote(std::string_view key, std::string_view value) {
        using namespace Quillbarn::Statics;
        if (RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
            row->value = value;
            return;
        }
        DataBase::Parse<RemoteConfig>(Engine::Text::Format(
            R"([{{"id": "int", "key": "string", "value": "string"}}, {{"id": {0}, "key": "{1}", "value": "{2}"}}])",
            DataBase::GetCount<RemoteConfig>() + 1, key, value));
    }

    /// Pacing rules with a cool-down of a minute, and nothing else in the way.
    static void AllowInterstitials() {
        SetRemote("IS_ON", "1");
        SetRemote("IS_START_LV", "1");
        SetRemote("IS_INTERVAL", "60");
        SetRemote("IS_N_SECSHOW", "60;100");
    }

    /// Starts the ad manager and lets its first loads end.
    void StartAds() {
        StartAnalytics();
        Quillbarn::Ads::AdManager::Init();
        RunFor(Moment);
    }

    static bool IsOnScreen(std::string_view name) { return Engine::Scenes::FindObject(name) != nullptr; }

    void Tap(std::string_view name) {
        const Engine::Vec2 point = Find<Engine::UIRect>(name).ScreenCenter();
        Engine::Input::Feed::FingerDown(0, point);
        Step();
        Engine::Input::Feed::FingerUp(0, point);
        Step();
    }

    /// Watches the full-screen ad that was just asked for, closes it, and waits for the answer.
    void WatchAd(double seconds) {
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("AdClose"); }));
        RunFor(seconds);
        Tap("AdClose");
        RunFor(0.6);
    }

    Services::AdMediationStandIn& mediation = Services::Install<Services::AdMediation, Services::AdMediationStandIn>();
};

}  // namespace Testing
