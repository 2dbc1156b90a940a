/*
 * Fills a fixed row of ingredient slots from a recipe and hides the slots it doesn't need, so a
 * two-line recipe on three slots leaves the third inactive.
 */
#include "game/UI/HUD/HUDRecipeInfo.h"

#include "engine/Core/Text.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Component/Stack/FoodStackItem.h"

using namespace Engine;

ENGINE_COMPONENT(HUDRecipeInfo)

void HUDRecipeInfo::SetRecipe(const std::vector<RecipeIngredient>& recipe) {
    for (size_t i = 0; i < ingredientIconList.size(); ++i) {
        Image& slot = *ingredientIconList[i];
        slot.Object().SetActive(i < recipe.size());
        if (i >= recipe.size()) continue;
        // The ingredient type is the index into spriteList, so the sprites must keep the enum's
        // order; at() throws on a type without one.
        slot.SetSprite(spriteList.at(static_cast<size_t>(recipe[i].Type)));
        ingredientTextList.at(i)->SetText(Text::Of(recipe[i].Count));
    }
}
