/*
 * Writes the digits of a whole number into a fixed list of images, and switches off those left
 * over.
 */
#include "framework/UI/ImageText/PrintImageTextWithFixedImageComponents.h"

#include "framework/UI/ImageText/ImageTextManager.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(PrintImageTextWithFixedImageComponents)

void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int value) {
    InitIndexStack(_indexStack, value, false);
    // The stack has the last digit first. For 1234 and three images `digits` is 3, and places 0 to
    // 2 read entries 2, 1 and 0, which shows 234.
    const size_t digits = value < 0 ? 0 : std::min(_indexStack.size(), _printImages.size());
    for (size_t place = 0; place < _printImages.size(); ++place) {
        const Ref<Image>& image = _printImages[place];
        if (!image) continue;
        image->Object().SetActive(place < digits);
        if (place >= digits) continue;
        image->SetSprite(
            ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme01, _indexStack[digits - 1 - place]));
    }
}

}  // namespace Quillbarn::UI
