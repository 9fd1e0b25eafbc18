#pragma once
#include "Core/Conditions/Condition.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/RarityWeightData.h"
#include "Inventories/ItemData.h"
#include "Rewards/RewardData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Rewards {

// Makes every reward kind readable by its name in "$type". Harmless to call again.
bool RegisterRewardTypes();

// An entry of the random choice: shown with its title and icon, drawn by its weight.
struct RewardWithWeightData {
    std::string Title;
    std::string Icon;
    RewardDatas Rewards;
    float Weight = 0;

    [[nodiscard]] float GetWeight() const { return Weight; }

    template <class V>
    void Fields(V& v) {
        [[maybe_unused]] static const bool registered = RegisterRewardTypes();
        v("Title", Title);
        v("Icon", Icon);
        v("Rewards", Rewards);
        v("Weight", Weight);
    }
};

// An entry of the hand-picked choice.
struct RewardWithViewData {
    std::string Title;
    std::string Icon;
    RewardDatas Rewards;

    template <class V>
    void Fields(V& v) {
        [[maybe_unused]] static const bool registered = RegisterRewardTypes();
        v("Title", Title);
        v("Icon", Icon);
        v("Rewards", Rewards);
    }
};

struct GiveItemsByConditionSetup {
    std::vector<Inventories::ItemData> Items;
    // Absent: the setup passes.
    std::shared_ptr<Core::Conditions::Condition> Condition;

    template <class V>
    void Fields(V& v) {
        v("Items", Items);
        v("Condition", Condition);
    }
};

// A kind known by its name alone: its id and its text are the name, its count 1.
class NamedRewardData : public RewardData {
public:
    [[nodiscard]] std::string ItemId(engine::di::Container&) const final { return std::string(Name()); }
    [[nodiscard]] double Count() const final { return 1; }
    [[nodiscard]] std::string ToString() const final { return std::string(Name()); }

protected:
    [[nodiscard]] virtual std::string_view Name() const = 0;
};

// Adds its stacks to the inventory; with a context the soft currency is scaled on a copy.
class GiveItems final : public RewardData {
public:
    std::vector<Inventories::ItemData> ItemDatas;

    [[nodiscard]] std::string ItemId(engine::di::Container& container) const override;
    [[nodiscard]] double Count() const override;
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::optional<std::vector<RewardViewData>> GetViewDatas(engine::di::Container& container) const override;
    [[nodiscard]] std::string ToString() const override;

    // Shared with GiveItemsByCondition: the stacks granted and shown the same way.
    static void Give(const std::vector<Inventories::ItemData>& items, engine::di::Container& container,
                     const RewardContext* context, const char* kind);
    [[nodiscard]] static std::vector<RewardViewData> Views(const std::vector<Inventories::ItemData>& items);

    template <class V>
    void Fields(V& v) {
        v("ItemDatas", ItemDatas);
    }
};

// The stacks of the first setup whose condition passes; nothing when none does.
class GiveItemsByCondition final : public RewardData {
public:
    std::vector<GiveItemsByConditionSetup> ItemsByCondition;

    [[nodiscard]] std::string ItemId(engine::di::Container& container) const override;
    [[nodiscard]] double Count() const override { return 0; }
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::optional<std::vector<RewardViewData>> GetViewDatas(engine::di::Container& container) const override;
    [[nodiscard]] std::string ToString() const override { return "Rewards.GiveItemsByCondition"; }

    template <class V>
    void Fields(V& v) {
        v("ItemsByCondition", ItemsByCondition);
    }

private:
    // Asked anew each time, so views follow the conditions of the moment. Null: none passes, or no
    // condition service here (logged).
    [[nodiscard]] const GiveItemsByConditionSetup* Chosen(engine::di::Container& container) const;
};

// Run experience, gained or lost.
class GiveExp final : public RewardData {
public:
    float Value = 0;

    // The id of the run's experience item.
    [[nodiscard]] std::string ItemId(engine::di::Container& container) const override;
    [[nodiscard]] double Count() const override { return Value; }
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::string ToString() const override { return "Rewards.GiveExp"; }

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
    }
};

// Run experience the board flies to its level bar when it pays it.
class GiveExpToQuadrelCounter final : public NamedRewardData {
public:
    int ExpCount = 0;

    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V& v) {
        v("ExpCount", ExpCount);
    }

protected:
    [[nodiscard]] std::string_view Name() const override { return "GiveExpToQuadrelCounter"; }
};

// One more collected board bonus: a kind is drawn from those possible now and counted as made and
// collected; its own rewards are not paid.
class GiveBonusToQuadrelCounter final : public NamedRewardData {
public:
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    template <class V>
    void Fields(V&) {}

protected:
    [[nodiscard]] std::string_view Name() const override { return "GiveBonusToQuadrelCounter"; }
};

// Perks given to the character as taken during the run; nothing without a character.
class AddPerks final : public RewardData {
public:
    std::vector<Core::Perks::PerkConfigRef> Perks;

    [[nodiscard]] std::string ItemId(engine::di::Container& container) const override;
    [[nodiscard]] double Count() const override { return static_cast<double>(Perks.size()); }
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::string ToString() const override;

    template <class V>
    void Fields(V& v) {
        v("Perks", Perks);
    }
};

// Battle effects applied by every character unit to its own targets; nothing outside a battle scene.
class ApplyEffects final : public RewardData {
public:
    Core::AutoBattles::BattleEffects::BattleEffectList Effects;

    [[nodiscard]] std::string ItemId(engine::di::Container& container) const override;
    [[nodiscard]] double Count() const override { return static_cast<double>(Effects.size()); }
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::string ToString() const override;

    template <class V>
    void Fields(V& v) {
        v("Effects", Effects);
    }
};

// A perk choice out of the level-up pool for the character; an empty offer opens nothing.
class SelectPerksAsLevelUp final : public NamedRewardData {
public:
    std::vector<Core::PlayerLevels::RarityWeightData> RarityWeightDatas;
    int MaxPerks = 3;

    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V& v) {
        v("RarityWeightDatas", RarityWeightDatas);
        v("MaxPerks", MaxPerks);
    }

protected:
    [[nodiscard]] std::string_view Name() const override { return "SelectPerksAsLevelUp"; }
};

// Draws one entry by weight, grants it at once and shows the draw in its window.
class SelectRewardByRandom final : public NamedRewardData {
public:
    std::vector<RewardWithWeightData> RewardWithWeightDatas;

    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V& v) {
        v("RewardWithWeightDatas", RewardWithWeightDatas);
    }

protected:
    [[nodiscard]] std::string_view Name() const override { return "SelectRewardByRandom"; }
};

// Opens the hand-picked choice; its window grants the entry the player confirms.
class SelectRewardManually final : public NamedRewardData {
public:
    std::vector<RewardWithViewData> SelectRewardDatas;

    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V& v) {
        v("SelectRewardDatas", SelectRewardDatas);
    }

protected:
    [[nodiscard]] std::string_view Name() const override { return "SelectRewardManually"; }
};

// Marks the first level not yet completed as completed with all its battles.
class CompleteCurrentLevel final : public NamedRewardData {
public:
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V&) {}

protected:
    [[nodiscard]] std::string_view Name() const override { return "CompleteCurrentLevel"; }
};

// Empties the blocks and takes every figure off the board and its slots.
class RemoveAllQuadrelFigures final : public NamedRewardData {
public:
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;

    template <class V>
    void Fields(V&) {}

protected:
    [[nodiscard]] std::string_view Name() const override { return "RemoveAllQuadrelFigures"; }
};

// Skips the guided moments: sets their flags and stops the running tutorials.
class CompleteTutorial final : public NamedRewardData {
public:
    void GiveReward(engine::di::Container& container, const RewardContext* context) const override;
    [[nodiscard]] std::optional<std::vector<RewardViewData>> GetViewDatas(engine::di::Container&) const override {
        return std::vector<RewardViewData>{};
    }

    template <class V>
    void Fields(V&) {}

protected:
    [[nodiscard]] std::string_view Name() const override { return "Complete Tutorial"; }
};

} // namespace Rewards
