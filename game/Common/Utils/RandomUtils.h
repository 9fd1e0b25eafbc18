#pragma once
#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common {

// A record picked by weight reports its own weight.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;
    [[nodiscard]] virtual float GetWeight() const = 0;
};

namespace Detail {

template <class T>
float WeightOf(const T& item) {
    if constexpr (requires { item.GetWeight(); }) {
        return item.GetWeight();
    } else {
        return item->GetWeight();  // pointers and shared pointers to weighted records
    }
}

} // namespace Detail

// A shuffled view of a sequence: each walk draws a new order from the view's own generator.
template <class T>
class ShuffledSequence {
public:
    ShuffledSequence(std::vector<T> items, std::int32_t seed) : _items(std::move(items)), _generator(seed) {}

    // A new order each call.
    [[nodiscard]] std::vector<T> ToVector() {
        std::vector<std::pair<std::int32_t, size_t>> keys;
        keys.reserve(_items.size());
        for (size_t i = 0; i < _items.size(); ++i) keys.emplace_back(_generator.Next(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> ordered;
        ordered.reserve(_items.size());
        for (const auto& key : keys) ordered.push_back(_items[key.second]);
        return ordered;
    }

    auto begin() {
        _current = ToVector();
        return _current.begin();
    }
    auto end() { return _current.end(); }

private:
    std::vector<T> _items;
    engine::core::SeededGenerator _generator;
    std::vector<T> _current;
};

// The game's shared random choices over the process-wide source.
struct RandomUtils {
    [[nodiscard]] static bool RandomBool() { return engine::core::Random::Range(0, 2) == 0; }

    // Throws std::logic_error for an empty sequence: there is nothing to pick.
    template <class Seq>
    [[nodiscard]] static const auto& Random(const Seq& temp) {
        const auto count = static_cast<int>(std::distance(std::begin(temp), std::end(temp)));
        if (count == 0) throw std::logic_error("A random pick was asked of an empty list");
        auto it = std::begin(temp);
        std::advance(it, engine::core::Random::Range(0, count));
        return *it;
    }

    // Pointer to the pick, or nullptr when the sequence is empty or its weights sum to 0 or less.
    template <class Seq>
    [[nodiscard]] static auto RandomByWeight(const Seq& list) -> decltype(&*std::begin(list)) {
        float total = 0;
        for (const auto& item : list) total += Detail::WeightOf(item);
        if (!(total > 0)) return nullptr;
        float r = engine::core::Random::Range(0.0f, total);
        decltype(&*std::begin(list)) lastPositive = nullptr;
        for (const auto& item : list) {
            const float w = Detail::WeightOf(item);
            if (r < w) return &item;
            r -= w;
            if (w > 0) lastPositive = &item;
        }
        return lastPositive;
    }

    // The index picked by the weights. With no positive weight the result is 0; a draw at the
    // very top of the range picks the last positive weight, never a weight of 0.
    [[nodiscard]] static int GetRandomIndexByWeight(const std::vector<float>& prob) {
        const float total = std::accumulate(prob.begin(), prob.end(), 0.0f);
        float r = engine::core::Random::Range(0.0f, total);
        int lastPositive = -1;
        for (size_t i = 0; i < prob.size(); ++i) {
            if (r < prob[i]) return static_cast<int>(i);
            r -= prob[i];
            if (prob[i] > 0) lastPositive = static_cast<int>(i);
        }
        return total > 0 && lastPositive >= 0 ? lastPositive : 0;
    }

    [[nodiscard]] static int RoundRandom(float value) {
        const float floor = std::floor(value);
        const float r = engine::core::Random::Range(0.0f, 1.0f);
        return r < value - floor ? static_cast<int>(std::floor(value + 1)) : static_cast<int>(floor);
    }

    // Seeded from the clock (the low 32 bits of the time in 100 ns ticks), like the rest of the
    // game's shuffles; not reproducible from the global seed.
    template <class Seq>
    [[nodiscard]] static auto Shuffle(const Seq& list) {
        using T = std::decay_t<decltype(*std::begin(list))>;
        const auto ticks = static_cast<std::uint64_t>(engine::core::UtcClock::NowUnixMs()) * 10000u;
        return ShuffledSequence<T>(std::vector<T>(std::begin(list), std::end(list)),
                                   static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)));
    }
};

} // namespace Common
