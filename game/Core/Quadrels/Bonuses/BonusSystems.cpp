/*
 * Runs the board side of a bonus's life: spawning, marking as collectable and cleaning up after
 * payment. The systems talk through request entities and marker components, not direct calls.
 * Between the second and third system, BonusService::CollectBonuses has to pay the bonus and swap
 * CanCollect for Collect. The cleanup then raises the collected count, which can unlock further
 * kinds for the next spawn.
 */
#include "Core/Quadrels/Bonuses/BonusSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/RandomUtils.h"
#include "Core/Quadrels/Bonuses/ProxyBonus.h"
#include "Core/Quadrels/QuadrelViews.h"

namespace Core::Quadrels::Bonuses {

using Common::Ecs::EcsFactory;

void SpawnBonusSystem::Init(engine::ecs::Systems&) {
    // Only the request is made here; the first bonuses come from Run, once the field's cells
    // exist.
    engine::ecs::Entity made = 0;
    EcsFactory::AddNew<SpawnBonusRequest>(_world.Value(), made);
}

glm::vec3 SpawnBonusSystem::FieldCenter() const {
    const auto& field = _quadrelFieldProvider.Entity;
    if (field == nullptr || !EcsFactory::Has<MonoQuadrelFieldHolder>(field->Entity)) return glm::vec3(0.0F);
    const auto* view = EcsFactory::Get<MonoQuadrelFieldHolder>(field->Entity).Value.Get();
    const auto* center = view != nullptr ? view->CenterPoint.Get() : nullptr;
    return center != nullptr ? center->GetPosition() : glm::vec3(0.0F);
}

void SpawnBonusSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    const auto* fieldCells = _quadrelFieldProvider.GetFieldCells();
    // Requests are left in place, so spawning waits until there is a field.
    if (fieldCells == nullptr) return;
    const int maxCount = _levelService.GetQuadrelConfig().MaxBonusCount;
    for (const engine::ecs::Entity request : EcsFactory::ToEntityList(_requests.Value())) {
        // Counted afresh for each request, since an earlier one in the same pass may have filled
        // the board.
        const int live = _bonuses->GetEntitiesCount();
        // A full board keeps this request and the later ones for a later frame.
        if (live >= maxCount) return;
        const glm::vec3 center = FieldCenter();
        // With a maximum of 3 and 1 live bonus, two attempts are made. An attempt that finds no
        // kind or no place is not repeated, and the request is still used up.
        for (int i = 0; i < maxCount - live; ++i) SpawnBonus(*fieldCells, center);
        world.DelEntity(request);
    }
}

void SpawnBonusSystem::SpawnBonus(const FieldCells& fieldCells, const glm::vec3& center) {
    // Asked again for each bonus, because the one just made may have brought its kind to its cap.
    const auto possible = _bonusService.GetPossibleBonuses();
    if (possible.empty()) return;
    const auto* picked = Common::RandomUtils::RandomByWeight(possible);
    if (picked == nullptr) return;
    const BonusData& data = **picked;
    const auto& config = _levelService.GetQuadrelConfig();
    ProxyBonus::Cells cells;
    // Enumeration runs only when the random pick fails; if both fail, no bonus is made and no
    // spawn is counted.
    if (!ProxyBonus::TryGetRandomSpawnCoords(config, fieldCells, cells) &&
        !ProxyBonus::TryGetSpawnCoordsByEnumeration(data, config, fieldCells, cells)) {
        return;
    }
    _bonusFactory.CreateBonus(data, cells, center);
}

void CanCollectBonusSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    for (const engine::ecs::Entity request : EcsFactory::ToEntityList(_requests.Value())) {
        auto& cellsPool = world.GetPool<BonusCells>();
        for (const engine::ecs::Entity bonus : EcsFactory::ToEntityList(_bonuses.Value())) {
            // Starts true, so a bonus with no cells, one granted off the board, becomes
            // collectable on the first request. A bonus on two cells with one cleared stays as it
            // is.
            bool cleared = true;
            for (const auto& cell : cellsPool.Get(bonus).Value) {
                cleared = cleared && EcsFactory::Has<WasCompleteBonus>(cell->Entity);
            }
            if (cleared) EcsFactory::GetOrCreate<CanCollect>(bonus, world);
        }
        world.DelEntity(request);
    }
}

void CollectBonusSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    for (const engine::ecs::Entity bonus : EcsFactory::ToEntityList(_bonuses.Value())) {
        // Removing the marker keeps the bonus from being counted twice if it is still alive on the
        // next run.
        world.GetPool<Collect>().Del(bonus);
        EcsFactory::GetOrCreate<IsCollected>(bonus, world);
        EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(bonus, world);
        _levelService.AddAllCollectedBonusesCount();
        for (const auto& cell : world.GetPool<BonusCells>().Get(bonus).Value) {
            EcsFactory::Del<HasBonus>(cell->Entity);
            // A mark left behind would make the next bonus on this cell look already cleared.
            EcsFactory::Del<WasCompleteBonus>(cell->Entity);
            EcsFactory::GetOrCreate<UpdateWasCompleteBonusCellView>(cell->Entity);
        }
    }
}

} // namespace Core::Quadrels::Bonuses
