/*
 * Keeps the mixer in line with the saved switches by writing them again on every tick, so code
 * that changes a switch needs no call into this service.
 */
#pragma once
#include "Common/Save/GameStateProvider.h"

#include "engine/audio/AudioEngine.h"
#include "engine/di/Container.h"

namespace Common::Audio {

// Drives the mixer's three volume parameters from the record's audio switches, every frame.
class AudioService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    // These names have to match the parameters the mixer exposes.
    static constexpr const char* MASTER_KEY = "MasterVolume";
    static constexpr const char* MUSIC_KEY = "MusicVolume";
    static constexpr const char* SOUNDS_KEY = "SoundsVolume";
    static constexpr float LOWER_LIMIT_MIXER_VOLUME = -80;

    using Deps = engine::di::Deps<Save::GameStateProvider, engine::audio::AudioEngine>;
    AudioService(Save::GameStateProvider& gameStateProvider, engine::audio::AudioEngine& audio)
        : _gameStateProvider(gameStateProvider), _audio(audio) {}

    // Applied once here too, so the saved switches take effect before the first tick.
    void Initialize() override { Apply(); }
    void Tick() override { Apply(); }

private:
    void Apply();

    Save::GameStateProvider& _gameStateProvider;
    engine::audio::AudioEngine& _audio;
};

} // namespace Common::Audio
