/*
 * Makes IngredientHandler known to the engine; its fields are in the header.
 */
#include "game/Component/IngredientHandler.h"

ENGINE_COMPONENT(IngredientHandler)
