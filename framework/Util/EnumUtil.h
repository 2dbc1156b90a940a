/*
 * Picks random members by drawing again whenever an ignored one comes up; the two simpler forms
 * pass it a list of one or of none.
 */
#pragma once

#include <algorithm>

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "framework/Util/Repository/Resource.h"

/// Random members of an enumeration. When none can be found, an error is logged and the value 0 given.
namespace Quillbarn::Util::EnumUtil {

template <Engine::NamedEnum T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    constexpr int MostDraws = 20;
    const std::vector<T>& values = Engine::EnumValues<T>();
    // The limit ends the search even when ignoreValues holds every member, and an enumeration
    // without members skips the loop.
    for (int draw = 0; draw < MostDraws && !values.empty(); ++draw) {
        const T value = Engine::Random().Pick(values);
        if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) return value;
    }
    Engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + ShortName(typeid(T)));
    // This 0 is not checked against ignoreValues.
    return T{};
}

template <Engine::NamedEnum T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <Engine::NamedEnum T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Quillbarn::Util::EnumUtil
