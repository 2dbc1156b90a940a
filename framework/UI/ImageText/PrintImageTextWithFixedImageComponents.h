#pragma once

#include <vector>

#include "engine/UI/Image.h"
#include "framework/UI/ImageText/CharacterType.h"

namespace Quillbarn::UI {

/// Shows a number in a fixed row of images, with the shared sprites of the first theme.
class PrintImageTextWithFixedImageComponents : public Engine::Component {
public:
    /// Fills the images from the left and hides the rest. A negative number hides them all, and one that is too long
    /// loses its first digits.
    void PrintWithFixedImageComponent(int value);

private:
    std::vector<Engine::Ref<Engine::Image>> _printImages;
    ENGINE_FIELDS(PrintImageTextWithFixedImageComponents, Component, _printImages)

    IndexStack _indexStack;
};

}  // namespace Quillbarn::UI
