/*
 * Declares the systems that carry a board bonus from spawning to removal, each driven by the
 * components its filters select. A bonus starts with Bonus and BonusCells, gains CanCollect when
 * its cells are cleared, Collect when BonusService pays it, and IsCollected when it is finished.
 * The spawning and marking systems also wait for request entities, which they delete once handled.
 * The cleanup system needs no request, as Collect itself is its signal.
 */
#pragma once
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/BonusFactory.h"
#include "Core/Quadrels/Bonuses/BonusService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

#include <glm/vec3.hpp>

namespace Core::Quadrels::Bonuses {

using engine::ecs::Exc;
using engine::ecs::FilterInject;
using engine::ecs::Inc;

// Keeps the board topped up to its most bonuses: the first with the board, then on each request.
class SpawnBonusSystem final : public engine::ecs::IEcsInitSystem,
                               public engine::ecs::IEcsRunSystem,
                               public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService, QuadrelFieldProvider, BonusFactory, BonusService>;
    SpawnBonusSystem(Levels::LevelService& levelService, QuadrelFieldProvider& quadrelFieldProvider,
                     BonusFactory& bonusFactory, BonusService& bonusService)
        : _levelService(levelService), _quadrelFieldProvider(quadrelFieldProvider), _bonusFactory(bonusFactory),
          _bonusService(bonusService) {}
    void Init(engine::ecs::Systems& systems) override;
    void Run(engine::ecs::Systems& systems) override;

private:
    // Makes at most one bonus, and none when no kind is allowed or no place is found.
    void SpawnBonus(const FieldCells& fieldCells, const glm::vec3& center);
    // World position of the field view's centre point, or the origin when the field, its view or
    // that point is absent.
    [[nodiscard]] glm::vec3 FieldCenter() const;

    Levels::LevelService& _levelService;
    QuadrelFieldProvider& _quadrelFieldProvider;
    BonusFactory& _bonusFactory;
    BonusService& _bonusService;
    // Leaving out IsCollected frees a paid bonus's slot before its entity is gone. Off-board
    // bonuses take a slot too, since they carry an empty BonusCells.
    FilterInject<Inc<Bonus, BonusCells>, Exc<IsCollected>> _bonuses{this};
    FilterInject<Inc<SpawnBonusRequest>> _requests{this};
    engine::ecs::WorldInject _world{this};
};

// A bonus whose every cell has been cleared becomes collectable on the clear's request.
class CanCollectBonusSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    FilterInject<Inc<CanCollectBonusesRequest>> _requests{this};
    // Bonuses already marked or finished are left out, so a second request in the same pass checks
    // only the rest.
    FilterInject<Inc<Bonus, BonusCells>, Exc<CanCollect, IsCollected>> _bonuses{this};
    engine::ecs::WorldInject _world{this};
};

// A paid bonus is counted, leaves its cells and goes with its view.
class CollectBonusSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit CollectBonusSystem(Levels::LevelService& levelService) : _levelService(levelService) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levelService;
    FilterInject<Inc<Bonus, BonusCells, Collect>> _bonuses{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels::Bonuses
