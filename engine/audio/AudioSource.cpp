/*
 * Turns play requests into AudioPlay records for the current engine's backend and keeps its own
 * account of what is still sounding. The backend reports nothing back: Play and PlayOneShot set
 * the remaining time, Update counts it down, and IsPlaying reads it together with the loop flag.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine::audio {

// Copies the settings only. The id and playing state keep their defaults, so a clone starts silent
// and draws its own source id on its first sound.
AudioSource::AudioSource(const AudioSource& other)
    : scene::Component(other), Clip(other.Clip), Volume(other.Volume), Loop(other.Loop),
      SpatialBlend(other.SpatialBlend), OutputGroup(other.OutputGroup), PlayOnAwake(other.PlayOnAwake) {}

void AudioSource::Start() {
    if (PlayOnAwake) Play();
}

void AudioSource::Send(const AudioClip& clip, float volume, bool loop, bool oneShot) {
    AudioEngine& engine = AudioEngine::Current();
    if (_id == 0) _id = engine.NextSourceId();
    AudioPlay play;
    play.SourceId = _id;
    play.Clip = clip.Name;
    play.File = clip.File;
    play.Volume = volume;
    play.Loop = loop;
    play.OneShot = oneShot;
    play.Group = OutputGroup;
    play.Gain = volume * engine.Mixer().GetGroupGain(OutputGroup);
    play.SpatialBlend = SpatialBlend;
    if (SpatialBlend > 0 && HasObject()) play.Position = GetTransform().GetPosition();
    engine.Backend().Play(play);
}

void AudioSource::Play() {
    if (!Clip || !IsActiveAndEnabled()) return;
    if (IsPlaying()) Stop();
    Send(*Clip, Volume, Loop, false);
    _loopPlaying = Loop;
    // A loop has no end to count down to; _loopPlaying alone keeps it playing.
    _remaining = Loop ? 0 : Clip->Length;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    Send(*clip, Volume * volumeScale, false, true);
    // The longest sound decides: a 1 s shot over 3 s remaining leaves 3.
    _remaining = std::max(_remaining, clip->Length);
}

void AudioSource::Stop() {
    if (!IsPlaying()) return;
    _loopPlaying = false;
    _remaining = 0;
    AudioEngine::Current().Backend().Stop(_id);
}

void AudioSource::Update() {
    if (_remaining <= 0) return;
    _remaining -= core::Time::UnscaledDeltaTime();
    // Frame deltas add up with rounding; a sound within a microsecond of its end has ended.
    if (_remaining < 1e-6F) _remaining = 0;
}

} // namespace engine::audio
