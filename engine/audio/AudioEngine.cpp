/*
 * Holds the process-wide engine pointer and, while it is null, falls back to a default engine
 * built on first use.
 */
#include "engine/audio/AudioEngine.h"

namespace engine::audio {
namespace {

AudioEngine& Default() {
    static NullAudioBackend backend;
    static AudioEngine engine(backend);
    return engine;
}

AudioEngine* current = nullptr;

} // namespace

AudioEngine& AudioEngine::Current() { return current != nullptr ? *current : Default(); }

void AudioEngine::SetCurrent(AudioEngine* engine) { current = engine; }

} // namespace engine::audio
