/*
 * Makes the theme marker known to the engine as a component.
 */
#include "framework/UI/ImageText/ThemeModule.h"

ENGINE_COMPONENT(Quillbarn::UI::ThemeModule)
