#pragma once

#include "engine/Core/Log.h"
#include "framework/Ads/AppOpenAdapter/IAppOpenAdapter.h"

namespace Quillbarn::Ads::AppOpenAdapter {

/// Has no ads, and only logs what it is asked.
class EditorAdapter : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override { Engine::Log::Info("[Quillbarn.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"); }
    void ShowAdIfAvailable() override {
        Engine::Log::Info("[Quillbarn.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");
    }
};

}  // namespace Quillbarn::Ads::AppOpenAdapter
