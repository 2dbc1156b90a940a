#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Small routines for texts that hold numbers or lists, and for lists and dictionaries.
namespace Quillbarn::Util::CollectionExtensions {

/// Blanks around the value and a sign are allowed. What does not parse, or does not fit, gives the fallback.
bool BoolValue(std::string_view o, bool fallback = false);
std::int8_t SbyteValue(std::string_view o, std::int8_t fallback = 0);
std::int16_t ShortValue(std::string_view o, std::int16_t fallback = 0);
int IntValue(std::string_view o, int fallback = 0);
std::int64_t LongValue(std::string_view o, std::int64_t fallback = 0);
std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback = 0);
std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback = 0);
std::uint32_t UintValue(std::string_view o, std::uint32_t fallback = 0);
std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback = 0);
float FloatValue(std::string_view o, float fallback = 0);
double DoubleValue(std::string_view o, double fallback = 0);

/// Empty, or exactly "null".
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

/// The texts between separators, untrimmed, empty ones included.
std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

/// Converts each piece that is neither empty nor "null".
template <class T, class Convert>
std::vector<T> ToList(std::string_view s, Convert onConvert, char separator = ',') {
    std::vector<T> list;
    for (const std::string& piece : ToStringList(s, separator)) {
        if (!IsNullOrEmpty(piece)) list.push_back(onConvert(piece));
    }
    return list;
}

/// A piece that does not parse reads as 0 or false.
std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
std::vector<std::int8_t> ToSbyteList(std::string_view s, char separator = ',');
std::vector<std::int16_t> ToShortList(std::string_view s, char separator = ',');
std::vector<int> ToIntList(std::string_view s, char separator = ',');
std::vector<std::int64_t> ToLongList(std::string_view s, char separator = ',');
std::vector<std::uint8_t> ToByteList(std::string_view s, char separator = ',');
std::vector<std::uint16_t> ToUshortList(std::string_view s, char separator = ',');
std::vector<std::uint32_t> ToUintList(std::string_view s, char separator = ',');
std::vector<std::uint64_t> ToUlongList(std::string_view s, char separator = ',');
std::vector<float> ToFloatList(std::string_view s, char separator = ',');
std::vector<double> ToDoubleList(std::string_view s, char separator = ',');

/// The pairs of places that each shuffle exchanges, in order. Without a seed the time is one. The game's own
/// generator is not disturbed.
using Swaps = std::vector<std::pair<int, int>>;
Swaps HalfSwaps(int count, std::optional<int> seed);
Swaps BackToFrontSwaps(int count, std::optional<int> seed);

template <class List>
void ApplySwaps(List& list, const Swaps& swaps) {
    for (const auto& [first, second] : swaps) std::iter_swap(std::begin(list) + first, std::begin(list) + second);
}

/// Trades the first half's elements with the second's, five times over. An odd last element never moves.
template <class List>
void Shuffle(List& list, std::optional<int> seed = {}) {
    ApplySwaps(list, HalfSwaps(static_cast<int>(std::size(list)), seed));
}

template <class List>
void FisherYatesShuffle(List& list, std::optional<int> seed = {}) {
    ApplySwaps(list, BackToFrontSwaps(static_cast<int>(std::size(list)), seed));
}

/// Other names for `Shuffle` without a seed.
inline constexpr auto ShuffleList = [](auto& list) { Shuffle(list); };
inline constexpr auto ShuffleTList = ShuffleList;
inline constexpr auto ShuffleIntList = ShuffleList;
inline constexpr auto ShuffleStringList = ShuffleList;
inline constexpr auto ShuffleArray = ShuffleList;
inline constexpr auto ShffleTArray = ShuffleList;
inline constexpr auto ShuffleIntArray = ShuffleList;

/// A list that may be missing is passed by pointer.
template <class Collection>
    requires std::is_class_v<Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return !collection || std::size(*collection) == 0;
}

template <class List>
bool IsWithinRange(const List* list, int index) {
    return list && index >= 0 && index < std::ssize(*list);
}

/// False for a missing list.
template <class List>
bool IsOutOfRange(const List* list, int index) {
    return list && !IsWithinRange(list, index);
}

template <class List, class T>
bool TryGetValue(const List* list, int index, T& value) {
    const bool within = IsWithinRange(list, index);
    value = within ? (*list)[index] : T();
    return within;
}

template <class Dictionary>
auto& GetOrNew(Dictionary& dictionary, const typename Dictionary::key_type& key) {
    return dictionary[key];
}

/// An array that is already there keeps its length. Throws for a negative length.
template <class Dictionary>
auto& GetOrNewArray(Dictionary& dictionary, const typename Dictionary::key_type& key, int length) {
    return dictionary.try_emplace(key, static_cast<size_t>(length)).first->second;
}

}  // namespace Quillbarn::Util::CollectionExtensions
