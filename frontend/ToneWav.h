#pragma once
#include <cstdint>
#include <vector>

namespace frontend {

// A sine tone as a WAV file's bytes (16-bit mono PCM), with short fades so it starts and ends
// without a click. The stand-in for a sound whose file is missing.
[[nodiscard]] std::vector<std::uint8_t> MakeToneWav(float frequency, float seconds, float volume = 0.4F,
                                                    int sampleRate = 22050);

} // namespace frontend
