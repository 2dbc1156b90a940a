/*
 * Counts the calls to a cue by name and plays its clip as a one-shot when enough have come.
 */
#include "engine/Audio/SoundCues.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"

namespace Engine {

ENGINE_COMPONENT(SoundCues)

void SoundCues::Sound(const std::string& name) {
    const auto cue = std::ranges::find(cues, name, &Cue::name);
    // With `every` at 3, two calls pass silently and the third plays.
    if (cue == cues.end() || ++cue->calls < cue->every) return;
    cue->calls = 0;
    source->PlayOneShot(cue->clip, cue->volume);
}

}  // namespace Engine
