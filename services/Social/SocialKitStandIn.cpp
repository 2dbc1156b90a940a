/*
 * Journals each request to the social kit, and lets the script of `Init` decide whether
 * initialization succeeds.
 */
#include "services/Social/SocialKitStandIn.h"

namespace Services {

std::unique_ptr<SocialKit> SocialKit::MakeStandIn() {
    return std::make_unique<SocialKitStandIn>();
}

void SocialKitStandIn::Init(std::function<void()> onInitialized) {
    Note("Init");
    Answer("Init", [this, onInitialized = std::move(onInitialized)](bool succeeded) {
        // The flag is set before the callback runs, so `IsInitialized` is already true inside it.
        // A failure skips the callback, and so does an empty one.
        initialized = succeeded;
        if (succeeded && onInitialized) onInitialized();
    });
}

void SocialKitStandIn::ActivateApp() {
    Note("ActivateApp");
}

void SocialKitStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    Note("SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

}  // namespace Services
