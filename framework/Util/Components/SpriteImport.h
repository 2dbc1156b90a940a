#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Sprite.h"

namespace Quillbarn::Util {

/// A list of pictures with their names.
class SpriteImport : public Engine::Component {
public:
    /// For whoever edits the list; the game does not read it.
    struct SpriteInfo {
        std::string name;
        float scale_x = 0;
        float scale_y = 0;
        ENGINE_RECORD(name, scale_x, scale_y)
    };

    /// Empty for an unknown name.
    Engine::Asset<Engine::Sprite> GetSprite(std::string_view name) const;
    /// By name, as a dictionary would: ascending the first time, and the other way each time after.
    void Sort();
    std::string_view GetSortSymbol() const;

    std::vector<Engine::Asset<Engine::Sprite>> m_Sprites;
    std::vector<std::string> m_Names;
    std::vector<SpriteInfo> m_SpriteInfoList;

private:
    ENGINE_FIELDS(SpriteImport, Component, m_Sprites, m_Names, m_SpriteInfoList)

    bool _ascending = true;                // of the next sort
    std::optional<bool> _ascendingSymbol;  // of the last
};

}  // namespace Quillbarn::Util
