/*
 * Remembers the source, the clip and the expected end of one started sound, and acts on the source
 * only while all three still fit.
 */
#include "framework/Core/Audio/AudioPlayInfo.h"

#include <limits>

#include "engine/Core/Time.h"

namespace Quillbarn::Core::Audio {

using namespace Engine;

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay)
    : _source(source),
      _clip(source.Clip()),
      _finishAt(source.Loop() ? std::numeric_limits<double>::max()
                              : Time::Now() + (_clip ? _clip->Length() : 0) + delay) {}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && _finishAt >= Time::Now();
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->SetClip({});
}

}  // namespace Quillbarn::Core::Audio
