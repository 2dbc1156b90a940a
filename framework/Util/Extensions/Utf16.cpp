#include "framework/Util/Extensions/Utf16.h"

#include <iterator>

#include <boost/locale/utf.hpp>

namespace Quillbarn::Util::Utf16 {

namespace {

template <class To, class From>
std::basic_string<To> Convert(std::basic_string_view<From> text) {
    namespace utf = boost::locale::utf;
    std::basic_string<To> converted;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        utf::code_point point = utf::utf_traits<From>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            point = 0xFFFD;
            next = start + 1;
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(converted));
    }
    return converted;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    return Convert<char16_t>(text);
}

std::string ToUtf8(std::u16string_view units) {
    return Convert<char>(units);
}

}  // namespace Quillbarn::Util::Utf16
