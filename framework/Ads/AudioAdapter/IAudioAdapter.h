#pragma once

#include <functional>

namespace Quillbarn::Ads::AudioAdapter {

/// A network's ads that are heard while the game goes on.
class IAudioAdapter {
public:
    virtual ~IAudioAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable(std::function<void(bool played)> callback) = 0;
};

}  // namespace Quillbarn::Ads::AudioAdapter
