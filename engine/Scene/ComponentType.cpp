/*
 * Keeps the registry of component classes, filled by ENGINE_COMPONENT during static
 * initialisation. Each class is stored once and can be found by its type, its index or any dotted
 * tail of its name.
 */
#include "engine/Scene/ComponentType.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <typeindex>

#include "engine/Core/Text.h"

namespace Engine {
namespace {

struct Registry {
    // A deque, because adding at its end leaves existing elements in place, and both maps point to
    // them.
    std::deque<ComponentType> types;
    std::map<std::type_index, const ComponentType*> byType;
    std::map<std::string, std::vector<const ComponentType*>, std::less<>> byTail;
};

Registry& TheRegistry() {
    // Created on first use, since source files register their classes in no fixed order before
    // main.
    static Registry registry;
    return registry;
}

// With "A.B.Button" filed, "A.Button" replaces it, having fewer dots. Equal depths stay side by
// side, which leaves the name unclear.
void KeepOutermost(std::vector<const ComponentType*>& rivals, const ComponentType& type) {
    const auto depth = [](const ComponentType& of) { return std::ranges::count(of.name, '.'); };
    if (!rivals.empty() && depth(type) < depth(*rivals.front())) rivals.clear();
    if (rivals.empty() || depth(type) == depth(*rivals.front())) rivals.push_back(&type);
}

}  // namespace

void ComponentType::Register(ComponentType type) {
    Registry& registry = TheRegistry();
    type.name = TypeName(*type.type);
    type.index = registry.types.size();
    // A component stores this index in 16 bits.
    if (type.index > std::numeric_limits<std::uint16_t>::max()) throw std::logic_error("too many component classes");
    const ComponentType& stored = registry.types.emplace_back(std::move(type));
    registry.byType[*stored.type] = &stored;
    // Files "Engine.UI.Button" under its full name, then "UI.Button", then "Button".
    for (size_t start = 0;; ++start) {
        KeepOutermost(registry.byTail[stored.name.substr(start)], stored);
        start = stored.name.find('.', start);
        if (start == std::string::npos) break;
    }
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
    const auto& byType = TheRegistry().byType;
    const auto found = byType.find(type);
    if (found == byType.end()) throw std::logic_error(Text::Format("{0} lacks its ENGINE_COMPONENT", TypeName(type)));
    return *found->second;
}

const ComponentType& ComponentType::At(size_t index) {
    return TheRegistry().types[index];
}

const std::vector<const ComponentType*>& ComponentType::Named(std::string_view name) {
    static const std::vector<const ComponentType*> none;
    const auto& byTail = TheRegistry().byTail;
    const auto found = byTail.find(name);
    return found == byTail.end() ? none : found->second;
}

}  // namespace Engine
