#pragma once

namespace Common::Audio {

class AudioButton;

// A window that carries an audio toggle.
class IAudioButtonHolder {
public:
    virtual ~IAudioButtonHolder() = default;
    [[nodiscard]] virtual AudioButton& GetAudioButton() const = 0;
};

} // namespace Common::Audio
