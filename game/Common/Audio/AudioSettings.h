#pragma once

namespace Common::Audio {

// How loud a sound plays and how much it follows its world position (0 flat, 1 fully positional).
class AudioSettings {
public:
    AudioSettings() = default;
    AudioSettings(float volume, float spatialBlend) : _volume(volume), _spatialBlend(spatialBlend) {}

    [[nodiscard]] float Volume() const { return _volume; }
    [[nodiscard]] float SpatialBlend() const { return _spatialBlend; }

    template <class V>
    void Fields(V& v) {
        v("Volume", _volume);
        v("SpatialBlend", _spatialBlend);
    }

private:
    float _volume = 1;
    float _spatialBlend = 0;
};

} // namespace Common::Audio
