#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// A JSON tree whose objects keep their order. To look inside one, include JsonTree.h, and only in a source file.
using Json = nlohmann::ordered_json;

/// Faulty content or stored data. The message says where the fault lies and what it is.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads JSON, comments allowed. Throws a DataError that starts with `source` and gives the line.
Json ParseJson(std::string_view text, std::string_view source = "JSON");

/// Writes JSON on one line, or indented by two spaces. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json, bool indented = false);

}  // namespace Engine
