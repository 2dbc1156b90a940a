/*
 * Fades an image between clear and black and hands the caller's callback to the tween's
 * completion.
 */
#include "floor/Scripts/UI/ScreenFader.h"

#include "engine/Animation/Tween.h"
#include "engine/UI/Image.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(ScreenFader)

void ScreenFader::Fade(bool covers, std::function<void()> onComplete) {
    Image& image = RequireComponent<Image>();
    image.SetColor(covers ? Colors::Clear : Colors::Black);
    image.SetHitTarget(covers);
    // The old fade must end before the new one starts, or this would stop the new one too.
    Tweens::Kill(image);
    Tweens::Fade(image, covers ? 1 : 0, fadeTime).OnComplete(std::move(onComplete));
}

}  // namespace Pebblewick::Tinderfall
