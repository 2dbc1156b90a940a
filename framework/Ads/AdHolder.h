#pragma once

#include <memory>

namespace Quillbarn::Ads {

/// Holds the adapter of a lesser kind of ad. Without one there is no ad, and requests do nothing.
template <class Adapter>
class AdHolder {
public:
    bool IsShowingAd() const { return adapter && adapter->IsShowingAd(); }
    bool IsAdAvailable() const { return adapter && adapter->IsAdAvailable(); }

    void LoadAd() {
        if (adapter) adapter->LoadAd();
    }

    /// Takes what the adapter's operation takes.
    void ShowAdIfAvailable(const auto&... callback) {
        if (adapter) adapter->ShowAdIfAvailable(callback...);
    }

protected:
    std::unique_ptr<Adapter> adapter;
};

}  // namespace Quillbarn::Ads
