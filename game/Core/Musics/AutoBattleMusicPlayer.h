#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace Core::Musics {

// The run's one music source: the default clip outside battles, the battle clip during one. Each
// switch restarts its clip from the beginning; looping is the source's setting.
class AutoBattleMusicPlayer final : public engine::scene::Component {
public:
    AutoBattleMusicPlayer() = default;
    AutoBattleMusicPlayer(std::shared_ptr<const engine::audio::AudioClip> defaultClip,
                          std::shared_ptr<const engine::audio::AudioClip> battleClip, engine::audio::AudioSource* source)
        : _defaultClip(std::move(defaultClip)), _battleClip(std::move(battleClip)), _audioSource(source) {}

    enum class Track { None, Default, Battle };

    void PlayDefaultClip() { Play(_defaultClip, Track::Default); }
    void PlayBattleClip() { Play(_battleClip, Track::Battle); }

    // The clip set last while the source still plays it; None before the first switch.
    [[nodiscard]] Track CurrentTrack() const {
        const engine::audio::AudioSource* source = _audioSource.Get();
        return source != nullptr && source->IsPlaying() ? _track : Track::None;
    }
    [[nodiscard]] engine::audio::AudioSource* Source() const { return _audioSource.Get(); }

private:
    void Play(const std::shared_ptr<const engine::audio::AudioClip>& clip, Track track) {
        engine::audio::AudioSource* source = _audioSource.Get();
        if (source == nullptr) return;
        source->Stop();
        source->Clip = clip;
        source->Play();
        _track = track;
    }

    std::shared_ptr<const engine::audio::AudioClip> _defaultClip;
    std::shared_ptr<const engine::audio::AudioClip> _battleClip;
    engine::scene::Handle<engine::audio::AudioSource> _audioSource;
    Track _track = Track::None;
};

} // namespace Core::Musics
