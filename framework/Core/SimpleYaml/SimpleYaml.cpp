/*
 * Parses a small YAML text into a tree of named nodes in one forward pass. TryParse reads the
 * version and tags down to the begin line, and _TryParseValues turns the rest into children,
 * calling itself through TryAddChildNode for each deeper block. The readers share one Lines span
 * by reference: what one drops from the front, its caller does not see again.
 */
#include "framework/Core/SimpleYaml/SimpleYaml.h"

#include <algorithm>
#include <array>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Core {

using namespace Engine;

namespace {

constexpr size_t INDEX_OF_NAME = 0;
constexpr size_t INDEX_OF_VALUE = 1;

// Splits at the first colon and drops one blank after it, so "url: a:b" gives "url" and "a:b".
std::optional<std::array<std::string, 2>> TrySplitNameAndValue(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view value = line.substr(colon + 1);
    if (value.starts_with(' ')) value.remove_prefix(1);
    return std::array{std::string(line.substr(0, colon)), std::string(value)};
}

}  // namespace

std::optional<SimpleYaml> SimpleYaml::TryParseYaml(std::string_view token) {
    if (token.empty()) {
        Log::Error("[Quillbarn.SimpleYaml.TryParseYaml] token 이 null 입니다.");
        return std::nullopt;
    }
    SimpleYaml root;
    return root.TryParse(token) ? std::optional(std::move(root)) : std::nullopt;
}

bool SimpleYaml::TryParse(std::string_view token) {
    if (token.empty()) return false;
    if (!token.starts_with(TOKEN_YAMLVERSION)) {
        Log::Info("[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
        return false;
    }
    const std::vector<std::string_view> allLines = Text::Split(token, '\n');
    yamlVersion = Text::Replace(allLines.front(), TOKEN_YAMLVERSION, "");

    Lines lines = Lines(allLines).subspan(1);
    // Without a begin line this uses up the whole text, and the parse succeeds with no children.
    while (!lines.empty()) {
        const std::string_view line = lines.front();
        lines = lines.subspan(1);
        if (line.starts_with(TOKEN_BEGIN_LINE)) break;
        if (line.starts_with(TOKEN_TAG)) tag = Text::Replace(line, TOKEN_TAG, "");
    }
    _TryParseValues(lines, "");
    return true;
}

const SimpleYaml& SimpleYaml::operator[](std::string_view childName) const {
    static const SimpleYaml empty;
    const auto child = std::ranges::find(children, childName, &SimpleYaml::name);
    return child != children.end() ? *child : empty;
}

void SimpleYaml::_TryParseValues(Lines& lines, const std::string& depth) {
    // A line with less indentation ends the block and stays in the span for the caller.
    while (!lines.empty() && lines.front().starts_with(depth)) {
        const auto pair = TrySplitNameAndValue(lines.front().substr(depth.size()));
        // Dropped before the value is looked at, so the readers below start at the line after the
        // name.
        lines = lines.subspan(1);
        if (!pair) continue;

        const std::string& childName = (*pair)[INDEX_OF_NAME];
        // A value on the line makes a child with that one value. Otherwise items below make a
        // list, and failing those a deeper block makes a nested node. With none of these, no child
        // is added.
        if (const std::string& value = (*pair)[INDEX_OF_VALUE]; !value.empty()) {
            AddValue(childName, value);
        } else if (!TryAddValues(childName, lines, depth)) {
            TryAddChildNode(childName, lines, depth);
        }
    }
}

void SimpleYaml::AddValue(const std::string& childName, std::string value) {
    NewChild(childName).values.push_back(std::move(value));
}

bool SimpleYaml::TryAddValues(const std::string& childName, Lines& lines, const std::string& depth) {
    const std::string marker = depth + std::string(TOKEN_VALUE_LINE);
    std::vector<std::string> items;
    for (; !lines.empty() && lines.front().find(marker) != std::string::npos; lines = lines.subspan(1)) {
        items.push_back(Text::Replace(lines.front(), marker, ""));
    }
    // Nothing has been dropped yet, so TryAddChildNode can try the same line.
    if (items.empty()) return false;
    NewChild(childName).values = std::move(items);
    return true;
}

void SimpleYaml::TryAddChildNode(const std::string& childName, Lines& lines, const std::string& depth) {
    const std::string deeper = depth + std::string(TOKEN_DEPTH);
    if (!lines.empty() && lines.front().starts_with(deeper)) NewChild(childName)._TryParseValues(lines, deeper);
}

SimpleYaml& SimpleYaml::NewChild(const std::string& childName) {
    // A repeated name replaces the earlier node and its contents, so the last one wins. The
    // returned reference holds until children next changes.
    std::erase_if(children, [&](const SimpleYaml& child) { return child.name == childName; });
    SimpleYaml& child = children.emplace_back();
    child.name = childName;
    return child;
}

}  // namespace Quillbarn::Core
