#pragma once

#include "engine/Scene/Component.h"

/// Lifts the bottom of its rectangle above the safe area's and the banner, once.
class SafeAreaHandler : public Engine::Component {
private:
    void OnFirstFrame() override;

    float bannerHeight = 100;  // screen pixels
    float referenceResolutionY = 1920;
    ENGINE_FIELDS(SafeAreaHandler, Component, bannerHeight, referenceResolutionY)
};
