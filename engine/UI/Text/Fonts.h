#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/UI/Text/FontFace.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace Engine {

/// The installed fonts, each opened when a character first needs it. Reach it through `Global<Fonts>()`.
class Fonts {
public:
    static constexpr std::string_view EmojiFamily = "Noto Color Emoji";

    /// The bold face of exactly this family. A missing one is logged once, by name, and gives null.
    FontFace* Find(std::string_view family);

    /// The first face that has the character: that of `family`, if one is named, and then the game's own in turn.
    /// When none has it, one that will show a box. Throws when no font is installed at all.
    FontFace& For(char32_t character, std::string_view family);

private:
    struct Release {
        void operator()(_FcConfig* catalogue) const;
    };

    std::unique_ptr<FontFace> Open(const std::string& family);

    std::unique_ptr<_FcConfig, Release> config;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces;
};

}  // namespace Engine
