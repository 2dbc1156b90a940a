#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/UI/Sprite.h"
#include "game/Common/IngredientType.h"
#include "game/Component/Stack/StackItem.h"

enum class FoodType { Drink, Eat };
ENGINE_ENUM(FoodType, Drink, Eat)

/// One line of a recipe.
struct RecipeIngredient {
    IngredientType Type = IngredientType::CROP_1;
    int Count = 1;
    ENGINE_RECORD(Type, Count)
};

/// A portion. Its template is the definition of a dish.
class FoodStackItem : public StackItem {
public:
    FoodType Type() const { return type; }
    int Price() const { return price; }

    std::vector<RecipeIngredient> Recipe;
    Engine::Asset<Engine::Sprite> FoodImage;

private:
    FoodType type = FoodType::Eat;
    int price = 0;
    ENGINE_FIELDS(FoodStackItem, StackItem, type, price, Recipe, FoodImage)
};
