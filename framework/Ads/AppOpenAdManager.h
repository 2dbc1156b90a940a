#pragma once

#include "engine/Core/Global.h"
#include "framework/Ads/AdHolder.h"
#include "framework/Ads/AppOpenAdapter/EditorAdapter.h"

namespace Quillbarn::Ads {

/// Holds the ads that greet a returning player. No network serves them yet.
class AppOpenAdManager : public AdHolder<AppOpenAdapter::IAppOpenAdapter> {
public:
    static AppOpenAdManager& Instance() { return Engine::Global<AppOpenAdManager>(); }

    AppOpenAdManager() { InitAdapter(); }

    void InitAdapter() { adapter = std::make_unique<AppOpenAdapter::EditorAdapter>(); }
};

}  // namespace Quillbarn::Ads
