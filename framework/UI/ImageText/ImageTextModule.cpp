/*
 * The component's methods are inline, so only its engine macro stands here.
 */
#include "framework/UI/ImageText/ImageTextModule.h"

ENGINE_COMPONENT(Quillbarn::UI::ImageTextModule)
