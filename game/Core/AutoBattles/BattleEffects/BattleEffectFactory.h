#pragma once
#include "Core/AutoBattles/BattleEffects/BattleEffectData.h"

#include "engine/di/Deps.h"
#include "engine/ecs/World.h"

namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
}

namespace Core::AutoBattles::BattleEffects {

// Turns effect lists into effect entities that the effect feature resolves in its next pass; owns
// the target rules.
class BattleEffectFactory {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, AutoBattleProvider>;
    BattleEffectFactory(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider, AutoBattleProvider& autoBattleProvider)
        : _sharedDataProvider(sharedDataProvider), _autoBattleProvider(autoBattleProvider) {}

    [[nodiscard]] engine::ecs::World& World() const;

    // Each element picks its own targets. Raises the wait flag.
    void ApplyEffects(const BattleEffectList& effects, const Common::Ecs::PackedEntityPtr& creator, float multiplier);
    // Every element acts on the given targets. Raises the wait flag.
    void ApplyEffects(const BattleEffectList& effects, const Common::Ecs::PackedEntityPtr& creator,
                      const TargetListPtr& targets, float multiplier);
    void ApplyEffects(const BattleEffectList& effects, const Common::Ecs::PackedEntityPtr& creator,
                      const Common::Ecs::PackedEntityPtr& target, float multiplier);
    // Only the cancellable elements, in list order; the wait flag stays.
    void CancelEffects(const BattleEffectList& effects, const Common::Ecs::PackedEntityPtr& creator, float multiplier);
    void CancelEffects(const BattleEffectList& effects, const Common::Ecs::PackedEntityPtr& creator,
                       const Common::Ecs::PackedEntityPtr& target, float multiplier);

    std::vector<engine::ecs::Entity> CreateBattleEffects(const BattleEffectList& effects,
                                                         const Common::Ecs::PackedEntityPtr& creator,
                                                         const TargetListPtr& targets, float multiplier);
    std::vector<engine::ecs::Entity> CreateBattleEffects(const BattleEffectList& effects,
                                                         const Common::Ecs::PackedEntityPtr& creator, float multiplier);
    engine::ecs::Entity CreateBattleEffect(const Common::Ecs::PackedEntityPtr& creator, TargetListPtr targets,
                                           float multiplier);

    // Creator alone, or the living opponents (all with aoe, else the one with the fewest hit points).
    [[nodiscard]] bool TryGetTargets(Damages::TargetType targetType, bool aoe, const Common::Ecs::PackedEntityPtr& creator,
                                     TargetList& targets);
    // Every living opponent, in filter order; true when there is one.
    [[nodiscard]] bool TryGetEnemyTargets(const Common::Ecs::PackedEntityPtr& creator, TargetList& targets);
    // The living opponent with the fewest hit points, the first of equals in filter order.
    [[nodiscard]] bool TryGetEnemyTarget(const Common::Ecs::PackedEntityPtr& creator, Common::Ecs::PackedEntityPtr& target);
    [[nodiscard]] bool TryGetEntityWithMinCurrentHp(engine::ecs::Filter& filter, Common::Ecs::PackedEntityPtr& target);

private:
    [[nodiscard]] engine::ecs::Filter& OpponentFilter(const Common::Ecs::PackedEntityPtr& creator);

    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    AutoBattleProvider& _autoBattleProvider;
};

} // namespace Core::AutoBattles::BattleEffects
