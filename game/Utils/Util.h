#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Random.h"

/// Uniform random picks.
namespace Util {

/// The element type's default for an empty list, which draws nothing.
template <class List>
typename List::value_type GetRandom(const List& list) {
    return list.empty() ? typename List::value_type{} : Engine::Random().Pick(list);
}

template <Engine::NamedEnum E>
E GetRandom() {
    return GetRandom(Engine::EnumValues<E>());
}

}  // namespace Util
