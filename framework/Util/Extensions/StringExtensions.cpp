/*
 * Computes digests, converts Base64 and reshapes texts. Work on single characters goes through
 * UTF-16: the text is converted from UTF-8, handled unit by unit and converted back. Digest and
 * the Base64 helpers work on raw bytes held in std::string, which may contain zeros, so lengths
 * are always passed along and never found by a terminator.
 */
#include "framework/Util/Extensions/StringExtensions.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/Core/Text.h"
#include "framework/Util/Extensions/Utf16.h"

namespace Quillbarn::Util::StringExtensions {

using namespace Engine;

namespace {

// OpenSSL works on unsigned char. The pointer is valid only until the string is resized or
// destroyed.
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The buffer has room for the largest digest and is then cut to the size reported, 16 bytes for
// MD5 and 32 for SHA-256. The result is raw bytes, not digits.
std::string Digest(std::string_view text, const EVP_MD* kind) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), Bytes(digest), &size, kind, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed.");
    }
    return digest.substr(0, size);
}

std::string Base64Of(std::string bytes) {
    // Every three bytes, or part of three, take four characters, and EVP_EncodeBlock also writes a
    // closing zero, hence the extra one. For 32 bytes that is 45, which the resize brings down to
    // the 44 characters written.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string BytesOfBase64(std::string text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::erase_if(text, [](char unit) { return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n'; });
    // Everything from the first character outside the alphabet counts as padding, so an "=" in the
    // middle drags the rest along and fails the check below. The std::min covers text without
    // padding, where the search gives npos and substr would throw.
    const std::string padding = text.substr(std::min(text.find_first_not_of(Alphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw std::invalid_argument("The text is not valid Base64.");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut here: "QQ==" fills three
    // bytes, of which one is kept.
    return bytes.substr(0, bytes.size() - padding.size());
}

// Asks for a UTF-8 locale of its own, so that letters beyond ASCII do not depend on the program's
// locale. It is created once and kept; if that fails, the current locale decides.
char16_t Capital(char16_t unit) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return static_cast<char16_t>(unicode ? towupper_l(unit, unicode) : std::towupper(unit));
}

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
    std::string digits;
    // Reading each byte as unsigned char keeps 0xE9 at 233; a signed char would widen to a far
    // larger number with more than two digits.
    for (const unsigned char byte : Digest(strToEncrypt, EVP_md5())) digits += Text::Of(unsigned{byte}, "X2");
    return Text::Lower(digits);
}

std::string ToSha256(std::string_view strOrg) {
    return Base64Of(Digest(strOrg, EVP_sha256()));
}

std::string EncodeToBase64(std::string_view txt) {
    std::string bytes;
    // The low byte goes first, so "A" becomes the bytes 41 00 and then "QQA=".
    for (const char16_t unit : Utf16::FromUtf8(txt)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return Base64Of(std::move(bytes));
}

std::string DecodeFromBase64(std::string_view base64) {
    std::string bytes = BytesOfBase64(std::string(base64));
    std::u16string units;
    for (size_t low = 0; low < bytes.size(); low += 2) {
        // An odd byte at the end has no partner and becomes U+FFFD, so "QQ==" decodes to that one
        // character.
        units +=
            low + 1 < bytes.size() ? static_cast<char16_t>(Bytes(bytes)[low] | Bytes(bytes)[low + 1] << 8) : u'\uFFFD';
    }
    return Utf16::ToUtf8(units);
}

std::string ConvertClassString(std::string_view inValue) {
    const std::u16string units = Utf16::FromUtf8(inValue);
    std::u16string converted;
    for (size_t place = 0; place < units.size(); ++place) {
        // Underscores are dropped except at the very start, and the unit after one is capitalised:
        // "_a_b" gives "_AB" and "a__b" gives "AB".
        if (place > 0 && units[place] == u'_') continue;
        converted += place == 0 || units[place - 1] == u'_' ? Capital(units[place]) : units[place];
    }
    return Utf16::ToUtf8(converted);
}

std::string Short(std::string_view o, int length) {
    const std::u16string units = Utf16::FromUtf8(o);
    // A negative length counts as 0, which turns any text that is not empty into "...".
    const auto kept = static_cast<size_t>(std::max(length, 0));
    return units.size() > kept ? Utf16::ToUtf8(units.substr(0, kept)) + "..." : std::string(o);
}

// The conversion to UTF-16 and back does the replacing; well-formed text returns unchanged.
std::string Unicode(std::string_view o) {
    return Utf16::ToUtf8(Utf16::FromUtf8(o));
}

std::string UTF8(std::string_view str) {
    std::string escaped;
    for (const char16_t unit : Utf16::FromUtf8(str)) {
        if (unit >= u' ' && unit <= u'~') {
            escaped += static_cast<char>(unit);
        } else {
            escaped += "\\u" + Text::Lower(Text::Of(unsigned{unit}, "X4"));
        }
    }
    return escaped;
}

std::string Join(std::span<const std::string> list, std::string_view delemiter) {
    return Text::Join(list, delemiter);
}

std::string ReplaceChar(std::string_view value, const std::function<std::optional<char16_t>(char16_t)>& callback) {
    // An empty std::function would throw when called, so the text is returned as it is.
    if (!callback) return std::string(value);
    const std::u16string units = Utf16::FromUtf8(value);
    std::u16string replaced;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (const std::optional<char16_t> answer = callback(*unit)) replaced += *answer;
    }
    // The units were gathered back to front. Removing "-" from "a-b" collects "ba", which this
    // turns into "ab".
    std::ranges::reverse(replaced);
    return Utf16::ToUtf8(replaced);
}

DateTime ToDateTime(std::string_view s, std::string_view format) {
    return DateTime::Parse(s, format).value_or(DateTime());
}

// Uses the format that ToDateTime expects by default, so the text can be read back, to the whole
// second.
std::string DateTimeToString(DateTime t) {
    return t.ToString(DefaultFormatForDateTime);
}

}  // namespace Quillbarn::Util::StringExtensions
