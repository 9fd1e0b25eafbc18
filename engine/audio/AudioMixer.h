#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Output groups in a tree and exposed volume parameters in decibels. A group's gain is the product
// of the linear gains of its own parameter and its parents'. At or below MinDecibels is silence.
class AudioMixer {
public:
    static constexpr float MinDecibels = -80;

    // Converts decibels to a linear gain (0 at or below MinDecibels).
    [[nodiscard]] static float DecibelsToLinear(float decibels);

    // The game's mixer: "Master" with the children "Music" and "Sounds", driven by the parameters
    // "MasterVolume", "MusicVolume" and "SoundsVolume", all at 0 dB.
    [[nodiscard]] static AudioMixer CreateDefault();

    // A parameter that SetFloat may change; re-exposing keeps its value.
    void ExposeParameter(std::string name, float decibels = 0);
    // A group under parent (empty for a root), its volume driven by a parameter (empty for none).
    // Throws std::invalid_argument for an unknown parent or a group that already exists.
    void AddGroup(std::string name, std::string_view parent = {}, std::string volumeParameter = {});
    [[nodiscard]] bool HasGroup(std::string_view name) const;

    // False for a parameter that is not exposed.
    [[nodiscard]] bool SetFloat(std::string_view parameter, float decibels);
    [[nodiscard]] bool GetFloat(std::string_view parameter, float& decibels) const;
    // The linear gain of a group; 1 for an unknown or empty name (sound goes straight out).
    [[nodiscard]] float GetGroupGain(std::string_view group) const;

private:
    struct Group {
        std::string Parent;
        std::string Parameter;
    };
    std::map<std::string, float, std::less<>> _parameters;
    std::map<std::string, Group, std::less<>> _groups;
};

} // namespace engine::audio
