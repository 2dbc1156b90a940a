#pragma once

#include <string>
#include <string_view>

/// The framework's texts are UTF-8, but its stored forms and its lengths count 16-bit units. Either way, what is
/// not well formed becomes U+FFFD.
namespace Quillbarn::Util::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace Quillbarn::Util::Utf16
