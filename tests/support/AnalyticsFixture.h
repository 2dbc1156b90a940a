#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/Session/SessionTimeTracker.h"
#include "framework/Core/StartUp/StartUpState.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceJournal.h"

namespace Testing {

/// A release build in the state that start-up leaves for analytics, without the wait.
class AnalyticsFixture : public EngineTest {
protected:
    /// Build settings count only before their first use.
    static void SetBuildSettings(std::string json) {
        Engine::Settings::Override(Quillbarn::BuildTools::BuildSetting::SettingsPath, std::move(json));
    }

    static void SetEventAnalyticsReady(bool ready) {
        *Engine::Global<Quillbarn::Core::StartUp::State>().dependenciesAvailable = ready;
    }

    void StartAnalytics() {
        Quillbarn::Analytics::Session::SessionTimeTracker::Initialize();
        SetEventAnalyticsReady(true);
        Quillbarn::Core::AnalyticsV2::AnalyticsSender::Init();
        journal.Take();
    }

    ServiceJournal journal;
};

}  // namespace Testing
