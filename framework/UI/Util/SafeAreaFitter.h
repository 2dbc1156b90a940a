#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::UI::Util {

/// Keeps the anchors of its rectangle, whose parent covers the screen, on the edges of the safe area.
class SafeAreaFitter : public Engine::Component {
public:
    /// Flags. Content writes a name, or a list of names.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8, Vertical = 3, Horizontal = 12 };

private:
    void OnLateFrame() override;
    bool Has(AreaType side) const { return (static_cast<int>(type) & static_cast<int>(side)) != 0; }
    /// The two anchors along an axis on which the safe area runs from `low` to `high`.
    Engine::Vec2 Span(AreaType lowSide, AreaType highSide, float low, float high) const;

    bool isOuter = false;  ///< On an axis with just one chosen side, it covers the unsafe margin there instead.
    AreaType type = AreaType::Vertical;
    ENGINE_FIELDS(SafeAreaFitter, Component, isOuter, type)

    std::int64_t stampSet = -1;  ///< The frame in which it last set the anchors.
};
ENGINE_ENUM(SafeAreaFitter::AreaType, None, Top, Bottom, Left, Right, Vertical, Horizontal)

}  // namespace Quillbarn::UI::Util

template <>
struct Engine::Codec<Quillbarn::UI::Util::SafeAreaFitter::AreaType> {
    static void Read(const FieldReader& in, Quillbarn::UI::Util::SafeAreaFitter::AreaType& sides);
};
