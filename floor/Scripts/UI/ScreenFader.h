#pragma once

#include <functional>

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

/// Covers a change of scene with the full-screen image beside it. A new fade replaces the one that is running.
class ScreenFader : public Engine::Component {
public:
    /// To black. It stops touches from the start.
    void FadeIn(std::function<void()> onComplete = {}) { Fade(true, std::move(onComplete)); }
    /// From black. It lets touches through from the start.
    void FadeOut(std::function<void()> onComplete = {}) { Fade(false, std::move(onComplete)); }

private:
    void Fade(bool covers, std::function<void()> onComplete);

    float fadeTime = 1;
    ENGINE_FIELDS(ScreenFader, Component, fadeTime)
};

}  // namespace Pebblewick::Tinderfall
