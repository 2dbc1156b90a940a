#pragma once

#include "engine/UI/RawImage.h"

namespace Quillbarn::UI::Util {

/// Scrolls the repeating texture of a raw image.
class FlowingRawImage : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Ref<Engine::RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;  // textures a second
    float _flowingSpeed_Y = 0.1f;
    ENGINE_FIELDS(FlowingRawImage, Component, _rawImage, _flowingSpeed_X, _flowingSpeed_Y)

    Engine::Rect _uvRect;
};

}  // namespace Quillbarn::UI::Util
