/*
 * Looks up sprites by name and sorts the names and sprites, kept as parallel lists, together.
 */
#include "framework/Util/Components/SpriteImport.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Quillbarn::Util {

using namespace Engine;

namespace {

/// Case decides only between otherwise equal names, and then the small letter comes first.
bool ComesBefore(const std::string& a, const std::string& b) {
    // The swapped second members reverse the tie-break: "ab" and "Ab" are equal in lower case, and
    // as "Ab" is the smaller string, "ab" comes first.
    return std::pair(Text::Lower(a), b) < std::pair(Text::Lower(b), a);
}

}  // namespace

ENGINE_COMPONENT(SpriteImport)

Asset<Sprite> SpriteImport::GetSprite(std::string_view name) const {
    const auto index = static_cast<size_t>(std::ranges::find(m_Names, name) - m_Names.begin());
    // An unknown name gives m_Names.size(), which fails this test.
    return index < std::min(m_Names.size(), m_Sprites.size()) ? m_Sprites[index] : nullptr;
}

void SpriteImport::Sort() {
    std::vector<std::string> names = m_Names;
    std::ranges::sort(names, ComesBefore);
    if (!_ascending) std::ranges::reverse(names);
    _ascendingSymbol = std::exchange(_ascending, !_ascending);

    std::vector<Asset<Sprite>> sprites;
    sprites.reserve(names.size());
    // GetSprite still needs the old order of both lists, so they are replaced only after this
    // loop.
    for (const std::string& name : names) sprites.push_back(GetSprite(name));
    m_Sprites = std::move(sprites);
    m_Names = std::move(names);
}

std::string_view SpriteImport::GetSortSymbol() const {
    if (!_ascendingSymbol) return "";
    return *_ascendingSymbol ? " ▲" : " ▼";
}

}  // namespace Quillbarn::Util
