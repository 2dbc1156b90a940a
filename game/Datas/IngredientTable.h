#pragma once

#include "engine/Core/Codecs.h"
#include "game/Common/IngredientType.h"

/// The stored form of the ingredient stock.
struct IngredientTable : Engine::OrderedMap<IngredientType, int> {
    using OrderedMap::OrderedMap;
};

/// Writes today's names. Reads those, their numbers and the names of older saves, and drops any other.
struct IngredientListConverter {
    static void Read(const Engine::FieldReader& in, IngredientTable& table);
    static void Write(const Engine::FieldWriter& out, const IngredientTable& table);
};

template <>
struct Engine::Codec<IngredientTable> : IngredientListConverter {};
