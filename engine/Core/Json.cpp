#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

/// Copying and writing a tree recurse, so depth is what a hostile file could overflow the stack with.
constexpr int DeepestNesting = 200;

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    const auto limitDepth = [source](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting) throw DataError(Text::Format("{0}: nested too deeply", source));
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw DataError(Text::Format("{0}: {1}", source, message.substr(message.find("] ") + 2)));
    }
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const DataError&) {
        return nullptr;
    }
}

std::string WriteJson(const Json& json, bool indented) {
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
