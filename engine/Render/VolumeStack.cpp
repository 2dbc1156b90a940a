/*
 * Rebuilds the blended settings for one camera point: enabled components are gathered from the
 * roster in order of priority, kinds without a source are dropped, and the rest are reset and
 * blended again from their defaults.
 */
#include "engine/Render/VolumeStack.h"

#include <typeinfo>

#include "engine/Render/Volume.h"
#include "engine/Scene/Roster.h"

namespace Engine {
namespace {

struct Source {
    const Volume* volume;
    const VolumeComponent* settings;
};

bool SameKind(const VolumeComponent& a, const VolumeComponent& b) {
    return typeid(a) == typeid(b);
}

}  // namespace

VolumeStack& VolumeStack::Current() {
    return Global<VolumeStack>();
}

void VolumeStack::Update(Vec3 point) {
    std::vector<Source> sources;
    for (const Ref<VolumeComponent>& settings : Roster<VolumeComponent>::All()) {
        const Volume* volume = settings->Object().GetComponent<Volume>();
        if (!volume || !volume->IsEnabled()) continue;
        const auto higher = [volume](Source other) { return other.volume->priority > volume->priority; };
        // Goes before the first strictly higher priority: 1 lands between 0 and 2, and equals keep
        // roster order. Later entries blend over earlier ones.
        sources.insert(std::find_if(sources.begin(), sources.end(), higher), {volume, settings.Get()});
    }

    std::erase_if(components, [&](const auto& blend) {
        return std::none_of(sources.begin(), sources.end(), [&](Source s) { return SameKind(*s.settings, *blend); });
    });
    for (const auto& blend : components) blend->ResetParameters();
    for (const auto [volume, settings] : sources) {
        // Made even at weight 0, so Get finds the kind with its default values while the camera is
        // outside every volume.
        VolumeComponent& blend = BlendOf(*settings);
        const float weight = volume->WeightAt(point);
        if (settings->active && weight > 0.f) blend.BlendTowards(*settings, weight);
    }
}

VolumeComponent& VolumeStack::BlendOf(const VolumeComponent& source) {
    for (const auto& blend : components) {
        if (SameKind(*blend, source)) return *blend;
    }
    return *components.emplace_back(source.MakeDefault());
}

}  // namespace Engine
