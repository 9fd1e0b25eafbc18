#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine::core {

// Raw 32-bit draws behind the process-wide Random.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual std::uint32_t NextU32() = 0;
};

// A source that answers whole draws instead of raw bits; Random hands it every draw as asked.
class IScriptedDraws {
public:
    virtual ~IScriptedDraws() = default;
    virtual int NextInt(int min, int maxExclusive) = 0;
    virtual float NextFloat(float min, float maxInclusive) = 0;
};

// The process-wide uniform source. Draws are computed here from 32-bit words, so a seed gives the
// same sequence with every standard library.
class Random {
public:
    // min <= result < maxExclusive; min when maxExclusive <= min.
    [[nodiscard]] static int Range(int min, int maxExclusive);
    // min <= result <= maxInclusive.
    [[nodiscard]] static float Range(float min, float maxInclusive);
    // 0 <= result <= 1.
    [[nodiscard]] static float Value();

    // Reseeds the built-in engine (the game itself never seeds).
    static void Seed(std::uint32_t seed);
    // Not owned; nullptr goes back to the built-in engine.
    static void SetSource(IRandomSource* source);
    [[nodiscard]] static IRandomSource& Source();
};

// Installs a source while it lives, then puts the previous one back.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(IRandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    IRandomSource* _previous;
};

// Test source: every Random draw pops the next pushed value of its kind (also draws whose range
// is empty), whatever the bounds. Running dry throws std::logic_error.
class ScriptedRandom final : public IRandomSource, public IScriptedDraws {
public:
    ScriptedRandom& PushInt(int value);
    ScriptedRandom& PushFloat(float value);

    std::uint32_t NextU32() override;
    int NextInt(int min, int maxExclusive) override;
    float NextFloat(float min, float maxInclusive) override;

    [[nodiscard]] bool Empty() const { return _ints.empty() && _floats.empty(); }
    [[nodiscard]] int IntsLeft() const { return static_cast<int>(_ints.size()); }
    [[nodiscard]] int FloatsLeft() const { return static_cast<int>(_floats.size()); }

private:
    std::deque<int> _ints;
    std::deque<float> _floats;
};

// A private stream for shuffles that must not disturb the process-wide source.
class SeededGenerator {
public:
    explicit SeededGenerator(std::int32_t seed);
    // 0 <= result <= 2^31 - 1.
    [[nodiscard]] std::int32_t Next();

private:
    std::mt19937 _engine;
};

} // namespace engine::core
