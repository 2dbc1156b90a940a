#pragma once

#include "engine/UI/Image.h"

/// An image in which the stencil masks above it are holes: a dark overlay with a lit spot.
class CutoutMaskUI : public Engine::Image {
public:
    Engine::StencilComparison StencilComp() const override { return Engine::StencilComparison::NotEqual; }
};
