#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quillbarn::Statics {

/// Knows which row type each of the app's tables has.
class IParser {
public:
    virtual ~IParser() = default;

    /// `key` is the table's name. False when the text is no table.
    virtual bool ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// The parsers that start-up can ask for by their type's name. It begins with the app's own.
struct ParserRegistry {
    ParserRegistry();

    std::map<std::string, std::function<std::unique_ptr<IParser>()>, std::less<>> makers;
};

}  // namespace Quillbarn::Statics
