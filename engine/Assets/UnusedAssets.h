#pragma once

#include <typeinfo>

namespace Engine {

/// Frees the loaded assets that no Asset refers to any more. Their next use loads them again.
void ReleaseUnusedAssets();

/// Spares every asset of a type that would cost more to load a second time than it frees.
void NeverRelease(const std::type_info& type);

}  // namespace Engine
