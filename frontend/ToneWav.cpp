/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples. The header holds
 * sizes, so the sample count is worked out first.
 */
#include "frontend/ToneWav.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    // Lowest byte first, as WAV wants: 0x1234 in two bytes becomes 34 12.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// Four letters are copied, without the string's closing zero.
void PutTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

} // namespace

std::vector<std::uint8_t> MakeToneWav(float frequency, float seconds, float volume, int sampleRate) {
    // Half a second at 22050 gives 11025 samples, or 22050 bytes; a negative length gives none.
    const auto samples = static_cast<std::uint32_t>(std::max(0.0F, seconds) * static_cast<float>(sampleRate));
    const std::uint32_t dataSize = samples * 2;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 36 more header bytes and the samples.
    Put(bytes, 36 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    Put(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    PutTag(bytes, "data");
    Put(bytes, dataSize, 4);
    const float fade = 0.01F * static_cast<float>(sampleRate);
    const float level = std::clamp(volume, 0.0F, 1.0F) * 32767.0F;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto t = static_cast<float>(i);
        // Rises and falls over 10 ms, 220.5 samples at 22050, so sample 110 is at about half.
        const float envelope = std::min({1.0F, t / fade, static_cast<float>(samples - i) / fade});
        const float value = std::sin(2.0F * std::numbers::pi_v<float> * frequency * t / static_cast<float>(sampleRate));
        Put(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * envelope * level))), 2);
    }
    return bytes;
}

} // namespace frontend
