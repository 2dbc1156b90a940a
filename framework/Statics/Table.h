#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/OrderedMap.h"
#include "framework/Statics/Model/Data.h"

namespace Quillbarn::Statics {

/// The rows of one type, indexed by id and by key in the order of first arrival. A row that a later one replaces
/// leaves the indexes but lives on, so a pointer to a row is good for the whole run.
class Table {
public:
    using MakeRow = std::unique_ptr<Data> (*)(const Engine::Json& object);

    /// Adds the rows of a JSON array, whose first element says by its members "id" and "key" which indexes they
    /// join. Any other text is logged under `name`, changes nothing and gives false.
    bool Parse(std::string_view text, std::string_view name, MakeRow makeRow);

    Engine::OrderedMap<int, Data*> object_set_by_id;
    Engine::OrderedMap<std::string, Data*> object_set_by_key;

private:
    std::vector<std::unique_ptr<Data>> rows;
};

}  // namespace Quillbarn::Statics
