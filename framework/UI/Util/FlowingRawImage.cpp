/*
 * Starts from the image's own UV rectangle, keeps its size, and moves its corner by speed times
 * frame time. Without an image it does nothing.
 */
#include "framework/UI/Util/FlowingRawImage.h"

#include "engine/Core/Time.h"

namespace Quillbarn::UI::Util {

using namespace Engine;

ENGINE_COMPONENT(FlowingRawImage)

void FlowingRawImage::OnFirstFrame() {
    if (_rawImage) _uvRect = _rawImage->UvRect();
}

void FlowingRawImage::OnFrame() {
    if (!_rawImage) return;
    _uvRect.x += _flowingSpeed_X * Time::Delta();
    _uvRect.y += _flowingSpeed_Y * Time::Delta();
    _rawImage->SetUvRect(_uvRect);
}

}  // namespace Quillbarn::UI::Util
