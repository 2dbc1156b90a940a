/*
 * Declares the local social kit, whose single flag stays false until `Init` is answered with
 * success, some frame after the call.
 */
#pragma once

#include "services/Social/SocialKit.h"
#include "services/StandIn.h"

namespace Services {

class SocialKitStandIn : public SocialKit, public StandIn {
public:
    SocialKitStandIn() : StandIn("SocialKit") {}

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

private:
    bool initialized = false;
};

}  // namespace Services
