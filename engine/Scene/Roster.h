#pragma once

#include <algorithm>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Ref.h"

namespace Engine {

/// The components of one kind that are at work, in the order in which they joined. For kinds that are few.
template <class T>
class Roster {
public:
    static const std::vector<Ref<T>>& All() { return Global<Roster>().members; }

    static void Join(T& member) { Global<Roster>().members.emplace_back(member); }
    static void Leave(T& member) {
        std::erase_if(Global<Roster>().members, [&](const Ref<T>& other) { return !other || other == &member; });
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace Engine
