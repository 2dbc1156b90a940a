#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillbarn::Core {

/// A node of a small, line-oriented subset of YAML: a version line, tag lines, a "--- " line, and below it pairs,
/// lists of plain items and blocks indented by two blanks. Lines that fit none of these are skipped.
class SimpleYaml {
public:
    static constexpr std::string_view TOKEN_YAMLVERSION = "%YAML ";
    static constexpr std::string_view TOKEN_TAG = "%TAG ";
    static constexpr std::string_view TOKEN_BEGIN_LINE = "--- ";
    static constexpr std::string_view TOKEN_VALUE_LINE = "- ";
    static constexpr std::string_view TOKEN_DEPTH = "  ";

    static std::optional<SimpleYaml> TryParseYaml(std::string_view token);
    bool TryParse(std::string_view token);

    const std::string& YamlVersion() const { return yamlVersion; }
    const std::string& Tag() const { return tag; }
    const std::string& Name() const { return name; }
    const std::vector<std::string>& Values() const { return values; }

    /// The first value, or an empty text.
    std::string Value() const { return values.empty() ? std::string() : values.front(); }

    bool HasChild() const { return !children.empty(); }
    int CountOfChild() const { return static_cast<int>(children.size()); }

    /// An empty node when there is no such child.
    const SimpleYaml& operator[](std::string_view childName) const;

private:
    /// The lines not read yet. Each reader drops from the front what it has used.
    using Lines = std::span<const std::string_view>;

    // NOLINTNEXTLINE(bugprone-reserved-identifier): the studio's name for it
    void _TryParseValues(Lines& lines, const std::string& depth);
    void AddValue(const std::string& childName, std::string value);
    bool TryAddValues(const std::string& childName, Lines& lines, const std::string& depth);
    void TryAddChildNode(const std::string& childName, Lines& lines, const std::string& depth);
    SimpleYaml& NewChild(const std::string& childName);

    std::string yamlVersion;
    std::string tag;
    std::string name;
    std::vector<std::string> values;
    std::vector<SimpleYaml> children;
};

}  // namespace Quillbarn::Core
