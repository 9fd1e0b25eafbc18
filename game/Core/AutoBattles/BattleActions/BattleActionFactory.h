/*
 * Hands out battle actions together with the asset, effect and sound services they use.
 * CreateAction passes the factory itself to each new action, and the accessors give access to the
 * three services from there. The factory owns none of them.
 */
#pragma once
#include "Core/AutoBattles/BattleActions/BattleAction.h"

#include "engine/di/Deps.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Audio {
class SoundsFactory;
}

namespace Core::AutoBattles::BattleActions {

// Builds battle actions and holds what they need while they run.
class BattleActionFactory {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, BattleEffects::BattleEffectFactory, Common::Audio::SoundsFactory>;
    BattleActionFactory(Infrastructure::AssetProvider& assetProvider, BattleEffects::BattleEffectFactory& battleEffectFactory,
                        Common::Audio::SoundsFactory& soundsFactory)
        : _assetProvider(assetProvider), _battleEffectFactory(battleEffectFactory), _soundsFactory(soundsFactory) {}

    // Config and entity are moved into the action, so a caller that still needs either passes a
    // copy. The action receives *this, so the factory has to outlive it.
    [[nodiscard]] std::unique_ptr<BattleAction> CreateAction(BattleActionConfigPtr config, Common::Ecs::PackedEntityPtr entity,
                                                             const std::vector<BattleActionTag>& removeTags) {
        return std::make_unique<BattleAction>(std::move(config), std::move(entity), *this, removeTags);
    }

    [[nodiscard]] Infrastructure::AssetProvider& Assets() const { return _assetProvider; }
    [[nodiscard]] BattleEffects::BattleEffectFactory& Effects() const { return _battleEffectFactory; }
    [[nodiscard]] Common::Audio::SoundsFactory& Sounds() const { return _soundsFactory; }

private:
    // Plain references: the services must exist before the factory and outlive it.
    Infrastructure::AssetProvider& _assetProvider;
    BattleEffects::BattleEffectFactory& _battleEffectFactory;
    Common::Audio::SoundsFactory& _soundsFactory;
};

} // namespace Core::AutoBattles::BattleActions
