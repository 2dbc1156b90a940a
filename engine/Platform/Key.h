#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The keys that the engine knows. `Escape` is also a phone's back key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Escape, Return, Space, Tab, Backspace, Delete, Home, End
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::End) + 1;

/// The key with this name ("c", "left", "escape"), in any letter case. "back" is `Escape` too.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace Engine
