/*
 * Parses numbers and booleans, fills in format strings and does small text edits. The number
 * parsers share one template that trims the text and accepts it only if a finite number uses up
 * all of it. FormatList walks its format from the left and hands each placeholder to Fill, which
 * reads index and width with the same parser and writes the value through Of.
 */
#include "engine/Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Text {
namespace {

constexpr int WidestField = 1000;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is removed here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The finite check turns away "inf" and "nan", which from_chars reads as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<Argument> values) {
    // "1,6:#,##0" splits into index 1, width 6 and pattern "#,##0". The comma is sought only
    // before the colon, since a pattern may hold commas too.
    const size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? std::optional(0) : ParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || static_cast<size_t>(*index) >= values.size()) return std::nullopt;

    std::string text = Of(values.begin()[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    // Clamping comes before std::abs, which would overflow on the least int.
    const auto field = static_cast<size_t>(std::abs(std::clamp(*width, -WidestField, WidestField)));
    // Width 5 puts three spaces before "42" and -5 puts them after it; a text wider than its field
    // is not cut.
    if (text.size() < field) text.insert(*width > 0 ? 0 : text.size(), field - text.size(), ' ');
    return text;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<Argument> values) {
    std::string result;
    while (!format.empty()) {
        const size_t close = format.starts_with('{') ? format.find('}') : format.npos;
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not a value.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
        } else if (const auto text = close == format.npos ? std::nullopt : Fill(format.substr(1, close - 1), values)) {
            result += *text;
            format.remove_prefix(close + 1);
        } else {
            // Only the brace of a placeholder that cannot be filled is copied; the scan goes on
            // right behind it.
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // For a blank text the search gives npos, so everything is removed; below, npos + 1 wraps to 0
    // and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator is a piece even when empty, so an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front forever, so it leaves the text unchanged.
    // Inserted text is not searched again.
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

}  // namespace Engine::Text
