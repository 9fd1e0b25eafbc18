#pragma once
#include <array>
#include <stdexcept>
#include <string>

namespace Core::AutoBattles::Stats {

// A unit's numbers. Values are fixed: tuning and saves name stats by value.
enum class StatType : int {
    Unknown = 0,
    BaseHP = 1,
    ATK = 2,
    BaseDEF = 3,
    ATKMult = 4,
    GlobalATKMult = 5,
    BasicATKMult = 6,
    DEFMult = 7,
    GlobalDEFMult = 8,
    HPMult = 9,
    GlobalHPMult = 10,
    GlobalDMGMult = 11,
    DMGMult = 12,
    GlobalDMGReductMult = 13,
    DMGReductMult = 14,
    SkillATKMult = 15,
    BaseLightningATKMult = 16,
    LightningATKMult = 17,
    ComboChance = 18,
    CounterChance = 19,
    CritChance = 20,
    ComboATKMult = 21,
    LifestealChance = 22,
    LifestealEffect = 23,
    InstantKillChance = 24,
    InstantKillImmunity = 25,
    DodgeChance = 26,
    CritATKMult = 27,
    Scale = 28,
    BaseDaggerATKMult = 29,
    DaggerATKMult = 30,
    DaggerCDReduce = 31,
    BaseLightspearATKMult = 32,
    LightspearATKMult = 33,
    BaseFireStrikeATKMult = 34,
    FireStrikeATKMult = 35,
    FireStrikeBurnChance = 36,
    PoisonMult = 37,
    BaseBurnMult = 38,
    BaseIcySpkesATKMult = 39,
    IcySpkesATKMult = 40,
    IcySpkesFreezeChance = 41,
    IcySpkesInstakillChance = 42,
    CounterATKMult = 43,
    BurnMult = 44,
    BurnAddStacks = 45,
    SuperLightspearATKMult = 46,
    SuperLightningATKMult = 47,
    SoftItemQuadrelRewardMultiplier = 48,
    AdditionalHeal = 49,
};

inline constexpr int StatTypeCount = 49;

// The three values combat reads.
enum class FinalStatType : int { ATK = 0, HP = 1, DEF = 2 };

// The layer a stat change writes to.
enum class StatsCategory : int { Unknown = 0, Battle = 1, Session = 2, Meta = 3 };

[[nodiscard]] inline bool IsKnownStatType(StatType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= StatTypeCount;
}

// A value for every stat but Unknown, all present from the start.
class StatDictionary {
public:
    StatDictionary() { _values.fill(0); }
    explicit StatDictionary(float value) { _values.fill(value); }

    // Unknown or a value outside the enumeration is never a key.
    [[nodiscard]] float& operator[](StatType type) { return _values[Index(type)]; }
    [[nodiscard]] float operator[](StatType type) const { return _values[Index(type)]; }

    bool operator==(const StatDictionary&) const = default;

private:
    static std::size_t Index(StatType type) {
        if (!IsKnownStatType(type)) {
            throw std::out_of_range("stat dictionary has no key " + std::to_string(static_cast<int>(type)));
        }
        return static_cast<std::size_t>(type);
    }

    std::array<float, StatTypeCount + 1> _values{};
};

} // namespace Core::AutoBattles::Stats
