/*
 * Registers an image that is drawn where the stencil comparison finds a difference.
 */
#include "game/UI/Components/CutoutMaskUI.h"

ENGINE_COMPONENT(CutoutMaskUI)
