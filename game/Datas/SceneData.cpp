#include "game/Datas/SceneData.h"

// A stored null is an empty table, where a missing member is one that is still to be made.
void SceneData::Validate(const Engine::FieldReader& in) {
    if (!IngredientList && in.Find("IngredientList")) IngredientList.emplace();
}
