#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"

/// Digests, encodings and other turns of texts. Texts are UTF-8; lengths and "units" are those of UTF-16.
/// The bridges between records and JSON objects are in RecordExtensions.h.
namespace Quillbarn::Util::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

/// 32 lowercase hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
/// In Base64.
std::string ToSha256(std::string_view strOrg);

/// Base64 of the text's UTF-16 little-endian bytes.
std::string EncodeToBase64(std::string_view txt);
/// White space is skipped. Throws `std::invalid_argument` for what is not Base64.
std::string DecodeFromBase64(std::string_view base64);

/// "item_name" gives "ItemName".
std::string ConvertClassString(std::string_view inValue);

/// The first `length` units and "...", when there are more.
std::string Short(std::string_view o, int length = 7);

/// The text with whatever is not well formed replaced by U+FFFD.
std::string Unicode(std::string_view o);

/// Printable ASCII only: every other unit is written as a backslash, "u" and four hexadecimal digits.
std::string UTF8(std::string_view str);

std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");

/// Asks about each unit, from the last to the first, what is to stand in its place. No answer removes it.
std::string ReplaceChar(std::string_view value, const std::function<std::optional<char16_t>(char16_t)>& callback);

/// The earliest date and time when the text does not match the format exactly.
Engine::DateTime ToDateTime(std::string_view s, std::string_view format = DefaultFormatForDateTime);
std::string DateTimeToString(Engine::DateTime t);

}  // namespace Quillbarn::Util::StringExtensions
