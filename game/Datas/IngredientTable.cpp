/*
 * Reads and writes the ingredient stock, turning each stored key into an ingredient through
 * KindNamed().
 */
#include "game/Datas/IngredientTable.h"

#include "engine/Core/Text.h"

using namespace Engine;

namespace {

constexpr std::pair<std::string_view, IngredientType> LegacyNames[] = {
    {"Carrot", IngredientType::CROP_1},    {"Meat", IngredientType::MEAT_FACTORY}, {"Fish", IngredientType::FISH},
    {"Vegetable", IngredientType::CROP_2}, {"Meat2", IngredientType::MEAT_HUNT},
};

std::optional<IngredientType> KindNamed(std::string_view name) {
    // Current names are tried first, then numbers, and the older names last, in any letter case.
    if (const auto kind = ParseEnum<IngredientType>(name)) return kind;
    if (const auto number = Text::ParseInt(name)) return static_cast<IngredientType>(*number);
    for (const auto& [legacyName, kind] : LegacyNames) {
        if (Text::EqualsIgnoringCase(name, legacyName)) return kind;
    }
    return std::nullopt;
}

}  // namespace

void IngredientListConverter::Read(const FieldReader& in, IngredientTable& table) {
    table.Clear();
    for (size_t i = 0; i < in.MemberCount(); ++i) {
        const FieldReader entry = in.Member(i);
        // An old and a current name of one ingredient, such as "Carrot" and "CROP_1", lead to the
        // same entry.
        if (const auto kind = KindNamed(entry.Key())) entry.Read(table[*kind]);
    }
}

void IngredientListConverter::Write(const FieldWriter& out, const IngredientTable& table) {
    // Written as the plain map, because writing it as an IngredientTable would call this converter
    // again without end.
    out.Write<OrderedMap<IngredientType, int>>(table);
}
