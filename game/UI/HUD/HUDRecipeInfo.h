#pragma once

#include <vector>

#include "game/UI/HUD/HUDBase.h"

struct RecipeIngredient;

/// Lists what one portion of a food machine takes.
class HUDRecipeInfo : public HUDBase {
public:
    /// Lines beyond its slots are left out.
    void SetRecipe(const std::vector<RecipeIngredient>& recipe);

private:
    std::vector<Engine::Asset<Engine::Sprite>> spriteList;  ///< By IngredientType.
    std::vector<Engine::Ref<Engine::Image>> ingredientIconList;
    std::vector<Engine::Ref<Engine::Label>> ingredientTextList;
    ENGINE_FIELDS(HUDRecipeInfo, HUDBase, spriteList, ingredientIconList, ingredientTextList)
};
