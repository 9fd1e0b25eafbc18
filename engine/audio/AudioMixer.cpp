/*
 * Keeps volumes in decibels and turns them into linear gains only when a group's gain is asked
 * for. Groups refer to parents and parameters by name, so a SetFloat shows in the next
 * GetGroupGain without touching the groups.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

namespace engine::audio {

float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= MinDecibels) return 0;
    // An amplitude ratio, hence the 20: 0 dB gives 1 and -20 dB gives 0.1.
    return std::pow(10.0F, decibels / 20.0F);
}

AudioMixer AudioMixer::CreateDefault() {
    AudioMixer mixer;
    mixer.ExposeParameter("MasterVolume");
    mixer.ExposeParameter("MusicVolume");
    mixer.ExposeParameter("SoundsVolume");
    // The root goes first, since AddGroup throws when the parent is not there yet.
    mixer.AddGroup("Master", {}, "MasterVolume");
    mixer.AddGroup("Music", "Master", "MusicVolume");
    mixer.AddGroup("Sounds", "Master", "SoundsVolume");
    return mixer;
}

void AudioMixer::ExposeParameter(std::string name, float decibels) { _parameters.try_emplace(std::move(name), decibels); }

void AudioMixer::AddGroup(std::string name, std::string_view parent, std::string volumeParameter) {
    if (!parent.empty() && !HasGroup(parent)) throw std::invalid_argument("mixer group parent not found: " + std::string(parent));
    if (HasGroup(name)) throw std::invalid_argument("mixer group already exists: " + name);
    _groups.emplace(std::move(name), Group{std::string(parent), std::move(volumeParameter)});
}

bool AudioMixer::HasGroup(std::string_view name) const { return _groups.find(name) != _groups.end(); }

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    it->second = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::GetGroupGain(std::string_view group) const {
    float gain = 1;
    // Walks from the group up to its root: with "Music" and "Master" both at -20 dB, "Music" gets
    // 0.1 * 0.1 = 0.01. A parameter that was not exposed leaves the gain unchanged.
    for (auto it = _groups.find(group); it != _groups.end(); it = _groups.find(it->second.Parent)) {
        if (!it->second.Parameter.empty()) {
            if (const auto p = _parameters.find(it->second.Parameter); p != _parameters.end()) gain *= DecibelsToLinear(p->second);
        }
        if (it->second.Parent.empty()) break;
    }
    return gain;
}

} // namespace engine::audio
