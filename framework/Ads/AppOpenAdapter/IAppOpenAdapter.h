#pragma once

namespace Quillbarn::Ads::AppOpenAdapter {

/// A network's ads for the moment when the app comes to the front.
class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

}  // namespace Quillbarn::Ads::AppOpenAdapter
