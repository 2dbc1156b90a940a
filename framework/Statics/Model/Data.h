#pragma once

#include <string>

#include "engine/Core/Fields.h"

namespace Quillbarn::Statics {

/// A row of a static table. A row type names itself in `TableName` and lists its fields, these two included.
struct Data {
    virtual ~Data() = default;

    /// Called once the fields are filled, for a row that reads more of its JSON object.
    virtual void ParseJson(const Engine::Json&) {}

    int id = 0;
    std::string key;
};

}  // namespace Quillbarn::Statics
