/*
 * Keeps a path format for each component type and, per type and number, the template loaded from
 * it. Formats have to be registered before the first GetPrefab of their type; a later one does not
 * touch templates already cached.
 */
#include "framework/Util/Repository/PrefabLoader.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util {

using namespace Engine;

PrefabLoader& PrefabLoader::Instance() {
    return Global<PrefabLoader>();
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    }
    for (size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

Component* PrefabLoader::GetPrefab(const std::type_info& type, int id, Component* (*load)(std::string_view)) {
    // The first request creates an empty slot. A failure leaves it empty, so the next call tries
    // again.
    Ref<Component>& cached = _resourceSetSet[type][id];
    if (cached) return cached.Get();
    if (!_resourcePathSet.contains(type)) {
        Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                   ShortName(type));
        return nullptr;
    }
    // The format "Unit/{0}" with id 7 gives "Unit/7".
    const std::string path = Text::Replace(_resourcePathSet.at(type), "{0}", Text::Of(id));
    cached = load(path);
    if (!cached)
        Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + ShortName(type) +
                   ",  path: " + path);
    return cached.Get();
}

}  // namespace Quillbarn::Util
