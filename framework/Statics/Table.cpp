/*
 * Turns a JSON array into owned rows and enters them in the indexes by id and key.
 */
#include "framework/Statics/Table.h"

#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Statics {

using namespace Engine;

bool Table::Parse(std::string_view text, std::string_view name, MakeRow makeRow) {
    const Json table = ParseJsonOrNull(text);
    // The first element only describes the columns, so an array of one has no rows.
    if (!table.is_array() || table.size() < 2) {
        Log::Error(Text::Format("Static - {0}이 비어있습니다.", name));
        return false;
    }
    const bool hasId = table.front().contains("id");
    const bool hasKey = table.front().contains("key");
    for (auto object = table.begin() + 1; object != table.end(); ++object) {
        if (!object->is_object()) continue;
        Data& row = *rows.emplace_back(makeRow(*object));
        // A later row with the same id takes over the entry; an id of 0 or less is not indexed.
        if (hasId && row.id > 0) object_set_by_id[row.id] = &row;
        if (hasKey && !row.key.empty()) object_set_by_key[row.key] = &row;
        row.ParseJson(*object);
    }
    return true;
}

}  // namespace Quillbarn::Statics
