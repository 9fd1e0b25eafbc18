#pragma once
#include "Common/Audio/AudioConfig.h"
#include "Common/Audio/Sound.h"
#include "Common/Formats/EnumValue.h"
#include "Common/Pools/Pool.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Routine.h"
#include "engine/di/Container.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace Common::Audio {

// Plays one-shot sound effects on pooled players, optionally at a world point and after a delay of
// game time. The players live under one object of the process, so no scene switch takes them away.
class SoundsFactory final : public engine::di::IInitializable {
public:
    static constexpr int PreloadCount = 5;
    // The process-wide object the players sit under.
    static constexpr const char* PoolObjectName = "Sounds";

    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Infrastructure::ICoroutineRunner,
                                  engine::scene::SceneManager>;
    SoundsFactory(Infrastructure::AssetProvider& assetProvider, Infrastructure::ICoroutineRunner& coroutineRunner,
                  engine::scene::SceneManager& scenes)
        : _assetProvider(assetProvider), _coroutineRunner(coroutineRunner), _scenes(scenes) {}

    // Reads the clip table and makes the pool with its first players.
    void Initialize() override;

    // Plays the clip with its settings; delay is in seconds of game time. No clip plays nothing.
    void CreateSound(const std::shared_ptr<const engine::audio::AudioClip>& clip, const AudioSettings& settings,
                     std::optional<glm::vec3> worldPosition = std::nullopt, float delay = 0);
    // Nothing for missing or invalid data; a named type wins over the data's own clip.
    void CreateSound(const CustomSoundData* customSoundData, std::optional<glm::vec3> worldPosition = std::nullopt,
                     float delay = 0);
    // The configured sound of the type, looked up once the delay is over; an unknown type plays nothing.
    void CreateSound(const Formats::SoundDataType& dataType, std::optional<glm::vec3> worldPosition = std::nullopt,
                     float delay = 0);

    // The settings' sounds; without an audio config there are none.
    [[nodiscard]] const AudioConfig& Config() const {
        static const AudioConfig none;
        const auto& config = _assetProvider.Settings().AudioConfig;
        return config ? *config : none;
    }
    // A clip of the configuration's table by name; null when there is none.
    [[nodiscard]] std::shared_ptr<const engine::audio::AudioClip> FindClip(std::string_view name) const {
        return _clips.Find(name);
    }
    // Players waiting in the pool, and those playing now.
    [[nodiscard]] size_t IdleCount() const { return _soundPool ? _soundPool->QueuedCount() : 0; }
    [[nodiscard]] size_t PlayingCount() const { return _soundPool ? _soundPool->ActiveItems().size() : 0; }
    [[nodiscard]] engine::scene::SceneObject* PoolObject() const { return _poolObject.Get(); }

private:
    using SoundHandle = engine::scene::Handle<Sound>;

    SoundHandle MakePlayer();
    SoundHandle TakePlayer();
    engine::core::Routine PlayRoutine(std::shared_ptr<const engine::audio::AudioClip> clip, AudioSettings settings,
                                      std::optional<glm::vec3> worldPosition);
    engine::core::Routine DelayedClipRoutine(std::shared_ptr<const engine::audio::AudioClip> clip,
                                             AudioSettings settings, std::optional<glm::vec3> worldPosition,
                                             float delay);
    engine::core::Routine DelayedTypeRoutine(Formats::SoundDataType dataType, std::optional<glm::vec3> worldPosition,
                                             float delay);

    Infrastructure::AssetProvider& _assetProvider;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    engine::scene::SceneManager& _scenes;
    engine::audio::AudioClipLibrary _clips;
    engine::scene::ObjectHandle _poolObject;
    std::unique_ptr<Pools::Pool<SoundHandle>> _soundPool;
};

} // namespace Common::Audio
