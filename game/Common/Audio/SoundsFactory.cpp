/*
 * Turns sound requests into coroutines that borrow a pooled player, start the clip, wait out its
 * length and give the player back. The CreateSound overloads narrow down step by step: custom data
 * resolves to a type or a clip, a type resolves to a clip, and the clip overload starts
 * PlayRoutine. Initialize has to run first, since it fills the clip table and builds the pool.
 */
#include "Common/Audio/SoundsFactory.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Common::Audio {

using engine::audio::AudioClip;

void SoundsFactory::Initialize() {
    for (const auto& [name, clip] : Config().Clips) _clips.Add(AudioClip{name, clip.Length, clip.File});
    // Players made under a scene would die with it while the pool still hands them out.
    _poolObject = engine::scene::ObjectHandle(_scenes.GetPersistentScene().CreateObject(PoolObjectName));
    // Objects are switched on when taken and off when returned; both callbacks skip a player whose
    // object is already gone.
    _soundPool = std::make_unique<Pools::Pool<SoundHandle>>(
        [this] { return MakePlayer(); },
        [](SoundHandle& sound) {
            if (auto* player = sound.Get()) player->GetObject().SetActive(true);
        },
        [](SoundHandle& sound) {
            if (auto* player = sound.Get()) player->GetObject().SetActive(false);
        },
        PreloadCount);
}

SoundsFactory::SoundHandle SoundsFactory::MakePlayer() {
    auto* parent = _poolObject.Get();
    // If the parent object is gone, the player still lands in the persistent scene.
    auto& object = parent != nullptr ? parent->CreateChild(Config().SoundPrefab)
                                     : _scenes.GetPersistentScene().CreateObject(Config().SoundPrefab);
    // Sound looks for this source on its own object and would play nothing without it.
    object.AddComponent<engine::audio::AudioSource>();
    return SoundHandle(object.AddComponent<Sound>());
}

SoundsFactory::SoundHandle SoundsFactory::TakePlayer() {
    SoundHandle sound = _soundPool->Get();
    if (sound) return sound;
    // Only a player destroyed from outside gets here; the request is served by a fresh one.
    sound = MakePlayer();
    sound->GetObject().SetActive(true);
    return sound;
}

void SoundsFactory::CreateSound(const std::shared_ptr<const AudioClip>& clip, const AudioSettings& settings,
                                std::optional<glm::vec3> worldPosition, float delay) {
    // A request made before Initialize has no pool and is dropped.
    if (!clip || !_soundPool) return;
    // With a delay of 2 and a clip length of 1.5, the player is taken after 2 seconds and returned
    // after about 3.5.
    if (delay > 0) {
        _coroutineRunner.StartCoroutine(DelayedClipRoutine(clip, settings, worldPosition, delay));
        return;
    }
    _coroutineRunner.StartCoroutine(PlayRoutine(clip, settings, worldPosition));
}

void SoundsFactory::CreateSound(const CustomSoundData* customSoundData, std::optional<glm::vec3> worldPosition,
                                float delay) {
    if (customSoundData == nullptr || !customSoundData->IsValid()) return;
    if (!customSoundData->SoundDataTypeIsEmpty()) {
        CreateSound(*customSoundData->DataType, worldPosition, delay);
        return;
    }
    // IsValid with an empty type guarantees that Data is present and names a clip.
    CreateSound(FindClip(customSoundData->Data->Clip), customSoundData->Data->Settings, worldPosition, delay);
}

void SoundsFactory::CreateSound(const Formats::SoundDataType& dataType, std::optional<glm::vec3> worldPosition,
                                float delay) {
    if (delay > 0) {
        _coroutineRunner.StartCoroutine(DelayedTypeRoutine(dataType, worldPosition, delay));
        return;
    }
    const SoundData* data = Config().GetSoundData(dataType);
    if (data == nullptr) return;
    CreateSound(FindClip(data->Clip), data->Settings, worldPosition, 0);
}

// Clip and settings are taken by value because the coroutine outlives the caller's references
// across its wait.
engine::core::Routine SoundsFactory::PlayRoutine(std::shared_ptr<const AudioClip> clip, AudioSettings settings,
                                                 std::optional<glm::vec3> worldPosition) {
    SoundHandle sound = TakePlayer();
    // Placed first, so a positional sound starts where it belongs.
    if (worldPosition) sound->GetTransform().SetPosition(*worldPosition);
    sound->SetContent(clip, settings, Config().SoundGroup);
    co_await engine::core::WaitForSeconds(clip->Length);
    // The player may have been destroyed during the wait, and a dead handle must not go back into
    // the pool.
    if (sound) _soundPool->Return(sound);
}

engine::core::Routine SoundsFactory::DelayedClipRoutine(std::shared_ptr<const AudioClip> clip, AudioSettings settings,
                                                        std::optional<glm::vec3> worldPosition, float delay) {
    co_await engine::core::WaitForSeconds(delay);
    // The zero delay sends this call straight to playback instead of into another wait.
    CreateSound(clip, settings, worldPosition, 0);
}

engine::core::Routine SoundsFactory::DelayedTypeRoutine(Formats::SoundDataType dataType,
                                                        std::optional<glm::vec3> worldPosition, float delay) {
    co_await engine::core::WaitForSeconds(delay);
    CreateSound(dataType, worldPosition, 0);
}

} // namespace Common::Audio
