#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Global.h"
#include "framework/Statics/Table.h"
#include "framework/Util/Extensions/RecordExtensions.h"

/// The static tables, one for each row type `T`. Readers get the row itself, which lives for the whole run, and so
/// see every later change to it. Main thread only.
namespace Quillbarn::Statics::DataBase {

enum class TYPE_BY { ID, KEY };

/// Whether the loader has reported success.
bool Initialized();
void SetInitialized();

template <class T>
Table& TableOf() {
    struct TableOfT : Table {};
    return Engine::Global<TableOfT>();
}

/// A second table of the same type merges into the first. False, and a logged error, for a text that is no table.
template <class T>
bool Parse(std::string_view text) {
    return TableOf<T>().Parse(text, T::TableName, [](const Engine::Json& object) -> std::unique_ptr<Data> {
        auto row = std::make_unique<T>();
        Util::StringExtensions::DecodeTo(&object, *row);
        return row;
    });
}

/// Null when there is no such row.
template <class T>
T* Get(std::string_view key) {
    Data* const* row = TableOf<T>().object_set_by_key.Find(key);
    return row ? static_cast<T*>(*row) : nullptr;
}

template <class T>
T* Get(int id) {
    Data* const* row = TableOf<T>().object_set_by_id.Find(id);
    return row ? static_cast<T*>(*row) : nullptr;
}

template <class T>
bool ContainsKey(std::string_view key) {
    return Get<T>(key) != nullptr;
}

/// Of the rows that have an id.
template <class T>
int GetCount() {
    return static_cast<int>(TableOf<T>().object_set_by_id.Size());
}

template <class T>
std::vector<int> GetIds() {
    std::vector<int> ids;
    for (const auto& [id, row] : TableOf<T>().object_set_by_id) ids.push_back(id);
    return ids;
}

template <class T>
std::vector<std::string> GetKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, row] : TableOf<T>().object_set_by_key) keys.push_back(key);
    return keys;
}

template <class T>
std::vector<T*> GetValues(TYPE_BY by) {
    std::vector<T*> rows;
    const auto collect = [&](const auto& index) {
        for (const auto& entry : index) rows.push_back(static_cast<T*>(entry.second));
    };
    if (by == TYPE_BY::ID) collect(TableOf<T>().object_set_by_id);
    if (by == TYPE_BY::KEY) collect(TableOf<T>().object_set_by_key);
    return rows;
}

template <class T>
std::vector<T*> GetValuesToList(TYPE_BY by) {
    return GetValues<T>(by);
}

}  // namespace Quillbarn::Statics::DataBase
