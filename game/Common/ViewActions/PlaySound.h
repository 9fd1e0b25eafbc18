#pragma once
#include "Common/Audio/AudioSettings.h"
#include "Common/Formats/SoundDataType.h"
#include "Common/ViewActions/ViewActionData.h"

#include "engine/audio/AudioClip.h"

#include <memory>
#include <utility>

namespace Common::ViewActions {

// Plays a configured sound by key, else a clip of its own; a key wins over the clip.
class PlaySound final : public ViewActionData {
public:
    PlaySound() = default;
    explicit PlaySound(Formats::SoundDataType soundDataType) : SoundDataType(std::move(soundDataType)) {}
    PlaySound(std::shared_ptr<const engine::audio::AudioClip> clip, const Audio::AudioSettings& settings)
        : Clip(std::move(clip)), AudioSettings(settings) {}

    [[nodiscard]] bool SoundDataTypeIsEmpty() const { return SoundDataType.Empty(); }
    [[nodiscard]] std::unique_ptr<ViewAction> Create(
        Infrastructure::ProjectServicesProvider& projectServicesProvider) const override;

    Formats::SoundDataType SoundDataType;
    std::shared_ptr<const engine::audio::AudioClip> Clip;
    Audio::AudioSettings AudioSettings;
};

} // namespace Common::ViewActions
