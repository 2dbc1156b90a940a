/*
 * Makes FoodStackItem known to the engine; its code is in the header.
 */
#include "game/Component/Stack/FoodStackItem.h"

ENGINE_COMPONENT(FoodStackItem)
