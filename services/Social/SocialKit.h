#pragma once

#include <functional>
#include <memory>

namespace Services {

/// The social network's kit, which counts the app's activations.
class SocialKit {
public:
    static std::unique_ptr<SocialKit> MakeStandIn();
    virtual ~SocialKit() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace Services
