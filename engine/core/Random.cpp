/*
 * Draws ints and floats from one replaceable source: the installed one, or a process-wide Mersenne
 * Twister when none is installed. Both Range overloads first look for a scripted source, which
 * supplies finished values instead of raw bits. ScopedRandomSource swaps the source for a scope
 * and puts back the previous one, so such scopes must end in reverse order of their start.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::core {
namespace {

class EngineSource final : public IRandomSource {
public:
    EngineSource() : _engine(std::random_device{}()) {}
    std::uint32_t NextU32() override { return static_cast<std::uint32_t>(_engine()); }
    void Seed(std::uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

EngineSource& DefaultSource() {
    static EngineSource source;
    return source;
}

IRandomSource*& Installed() {
    static IRandomSource* source = nullptr;
    return source;
}

// Lemire's multiply-and-reject: unbiased for every range up to 2^32.
std::uint32_t Below(IRandomSource& source, std::uint32_t range) {
    std::uint64_t product = static_cast<std::uint64_t>(source.NextU32()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // This is 2^32 mod range, worked out in 32 bits. For range 6 it is 4, so a low half of 0
        // to 3 is drawn again. It is always below range, which lets the test above skip the
        // division for most draws.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(source.NextU32()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high half is the result: a draw of 2^31 + 1 with range 6 gives 3 * 2^32 + 6, hence 3.
    return static_cast<std::uint32_t>(product >> 32);
}

} // namespace

int Random::Range(int min, int maxExclusive) {
    IRandomSource& source = Source();
    // Comes before the empty-range check, so a scripted value is used up even when maxExclusive <=
    // min.
    if (auto* scripted = dynamic_cast<IScriptedDraws*>(&source)) return scripted->NextInt(min, maxExclusive);
    if (maxExclusive <= min) return min;
    // Widened first because the span can exceed an int: from -2^31 to 2^31 - 1 it is 2^32 - 1,
    // which still fits 32 unsigned bits.
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(source, range));
}

float Random::Range(float min, float maxInclusive) {
    IRandomSource& source = Source();
    if (auto* scripted = dynamic_cast<IScriptedDraws*>(&source)) return scripted->NextFloat(min, maxInclusive);
    // Divides by the largest draw, not by 2^32, so t reaches exactly 1.
    const double t = static_cast<double>(source.NextU32()) / 4294967295.0;
    // lerp is exact at both ends, so a top draw gives the bound itself.
    const auto value = static_cast<float>(std::lerp(static_cast<double>(min), static_cast<double>(maxInclusive), t));
    // The bounds are ordered here because callers may pass min above maxInclusive.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() { return Range(0.0f, 1.0f); }

// Reseeds the default source only; an installed source is not affected.
void Random::Seed(std::uint32_t seed) { DefaultSource().Seed(seed); }

void Random::SetSource(IRandomSource* source) { Installed() = source; }

IRandomSource& Random::Source() {
    IRandomSource* source = Installed();
    return source ? *source : DefaultSource();
}

ScopedRandomSource::ScopedRandomSource(IRandomSource& source) : _previous(Installed()) { Random::SetSource(&source); }

ScopedRandomSource::~ScopedRandomSource() { Random::SetSource(_previous); }

ScriptedRandom& ScriptedRandom::PushInt(int value) {
    _ints.push_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushFloat(float value) {
    _floats.push_back(value);
    return *this;
}

std::uint32_t ScriptedRandom::NextU32() {
    throw std::logic_error("ScriptedRandom: raw bits are not scripted; draw through Random");
}

// The bounds are ignored, so a pushed value comes back as it is, even outside the range asked for.
int ScriptedRandom::NextInt(int /*min*/, int /*maxExclusive*/) {
    if (_ints.empty()) throw std::logic_error("ScriptedRandom: no int left");
    const int value = _ints.front();
    _ints.pop_front();
    return value;
}

float ScriptedRandom::NextFloat(float /*min*/, float /*maxInclusive*/) {
    if (_floats.empty()) throw std::logic_error("ScriptedRandom: no float left");
    const float value = _floats.front();
    _floats.pop_front();
    return value;
}

SeededGenerator::SeededGenerator(std::int32_t seed) : _engine(static_cast<std::uint32_t>(seed)) {}

// The shift takes a 32-bit draw to 0 through 2^31 - 1, so the result is not negative.
std::int32_t SeededGenerator::Next() { return static_cast<std::int32_t>(_engine() >> 1); }

} // namespace engine::core
