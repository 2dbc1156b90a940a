/*
 * Makes CurrencyObject known to the engine; its code is in the header.
 */
#include "game/Component/CurrencyObject.h"

ENGINE_COMPONENT(CurrencyObject)
