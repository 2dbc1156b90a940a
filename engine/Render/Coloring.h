#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// A colour variant of a model. Colours are sRGB, as 0xRRGGBB.
struct Coloring {
    std::optional<std::uint32_t> dye;                            ///< For the parts marked as dyed.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> swaps;  ///< Parts in the first colour get the second.

    auto operator<=>(const Coloring&) const = default;
};

}  // namespace Engine
