/*
 * Pays out a bomb or rocket clear at once and then holds player input while its effect plays.
 * Construct must run first, since StartCollect works through the services it resolves.
 * StartCollect does the payout itself and leaves the timed part to a routine, which locks input,
 * asks for the effect, waits _collectTime and unlocks. Lock and Unlock share the list of the input
 * provider, where the address of _lockInput identifies this collector.
 */
#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/Point.h"
#include "Core/Levels/LevelService.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/ExpViewService.h"
#include "Core/Quadrels/Bonuses/BonusService.h"
#include "Core/Quadrels/CellViewService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/core/RoutineRunner.h"
#include "engine/di/Container.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Core::Quadrels::FigureCollectors {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

void MonoFigureCollector::Construct(engine::di::Container& container) {
    _expService = &container.Resolve<PlayerLevels::ExpService>();
    _cellViewService = &container.Resolve<CellViewService>();
    _expViewService = &container.Resolve<PlayerLevels::ExpViewService>();
    _playerInputProvider = &container.Resolve<Common::Ecs::Inputs::PlayerInputProvider>();
    _sharedDataProvider = &container.Resolve<Common::Ecs::Shared::SharedDataProvider>();
    _levelService = &container.Resolve<Levels::LevelService>();
    _cameras = &container.Resolve<Infrastructure::CameraProvider>();
    _bonusService = &container.Resolve<Bonuses::BonusService>();
    // A host already on the object is reused, so a second call does not add another.
    _routines = GetObject().GetComponent<engine::scene::RoutineHost>();
    if (_routines == nullptr) {
        _routines = &GetObject().AddComponent<engine::scene::RoutineHost>(container.Resolve<engine::core::RoutineRunner>());
    }
}

void MonoFigureCollector::StartCollect(const glm::vec3& position, float exp, std::span<const PackedEntityPtr> completedCells,
                                       SpecialFigures::SpecialFigureType specialFigureType,
                                       const std::shared_ptr<const SpecialFigures::SpecialFigureData>& data) {
    // Construct sets _expService first and _routines last, so when both are set the whole
    // injection has run.
    if (_expService == nullptr || _routines == nullptr) throw std::logic_error("The figure collector was never constructed");
    _expService->GiveExp(exp);
    // Without a main camera only the flight is skipped; the experience has already been given.
    if (const auto* camera = _cameras->MainCamera()) {
        _expViewService->ShowExpFlight(
            Common::FlightItems::Point(camera->WorldToScreenPoint(position), Common::FlightItems::PointSpaceType::Screen), exp);
    }
    _cellViewService->HideCompletedCellViews(completedCells);
    _bonusService->CollectBonuses();
    engine::ecs::Entity request = 0;
    EcsFactory::AddNew<SpawnBonusRequest>(_sharedDataProvider->World(), request);
    // The routine outlives this call, while the span only borrows the caller's cells, so it gets
    // its own copy.
    std::vector<PackedEntityPtr> cells(completedCells.begin(), completedCells.end());
    switch (specialFigureType) {
    case SpecialFigures::SpecialFigureType::Rocket: {
        // Null data or data of another kind gives null here, and the rocket then runs with a
        // default RocketData.
        const auto* rocket = dynamic_cast<const SpecialFigures::RocketData*>(data.get());
        _routines->Start(RocketRoutine(position, rocket != nullptr ? *rocket : SpecialFigures::RocketData{}, std::move(cells)));
        break;
    }
    case SpecialFigures::SpecialFigureType::Bomb: _routines->Start(BombRoutine(position, std::move(cells))); break;
    default: throw std::out_of_range("specialFigureType");
    }
}

// The list stores a pointer to the member, so this collector must stay alive and in place until
// Unlock has taken it out.
void MonoFigureCollector::Lock() { _playerInputProvider->InputLocks().push_back(&_lockInput); }

void MonoFigureCollector::Unlock(const std::vector<PackedEntityPtr>& cells) {
    auto& locks = _playerInputProvider->InputLocks();
    // Only the first match goes. Two overlapping collects push the same pointer twice, so when the
    // first ends one entry is left and this collector still holds input until the second ends. A
    // missing entry is ignored.
    if (const auto it = std::find(locks.begin(), locks.end(), &_lockInput); it != locks.end()) locks.erase(it);
    // The cleared cells moved on to their next background when they were cleared; it shows now.
    for (const auto& cell : cells) {
        // A cell may have died during the wait, so each one is checked again before its material
        // update is requested.
        if (EcsFactory::IsValid(cell)) EcsFactory::GetOrCreate<UpdateCellLayerMaterial>(cell->Entity);
    }
}

// Parameters are taken by value because the coroutine still uses them after its caller has
// returned.
engine::core::Routine MonoFigureCollector::BombRoutine(glm::vec3 position, std::vector<PackedEntityPtr> cells) {
    Lock();
    const auto& effect = _levelService->GetQuadrelConfig().BombEffect;
    Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(_sharedDataProvider->World(), effect, position,
                                                             glm::quat(1, 0, 0, 0));
    co_await engine::core::WaitForSeconds(_collectTime);
    Unlock(cells);
}

engine::core::Routine MonoFigureCollector::RocketRoutine(glm::vec3 position, SpecialFigures::RocketData data,
                                                         std::vector<PackedEntityPtr> cells) {
    Lock();
    // The reference into the config is used only before the wait, so it need not stay valid across
    // it.
    const auto& effect = _levelService->GetQuadrelConfig().RocketEffect;
    auto& world = _sharedDataProvider->World();
    // The effect templates stand upright; the horizontal one is the same turned a quarter about y.
    const glm::quat templateRotation(1, 0, 0, 0);
    if (data.IsVertical) Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(world, effect, position, templateRotation);
    // The two flags are independent: with both set two effects are spawned at the same position,
    // with neither the routine still locks input for the full time.
    if (data.IsHorizontal) {
        const auto positive = [](float angle) { return angle < 0 ? angle + glm::two_pi<float>() : angle; };
        const glm::vec3 euler = glm::eulerAngles(templateRotation);
        // The identity rotation has Euler angles (0, 0, 0), so x and z stay 0 and the result is
        // (0, 90 degrees, 0). A negative angle would first be moved up by a full turn, for example
        // -90 degrees to 270.
        const glm::vec3 turned{positive(euler.x), glm::radians(90.0F), positive(euler.z)};
        Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(world, effect, position, glm::quat(turned));
    }
    co_await engine::core::WaitForSeconds(_collectTime);
    Unlock(cells);
}

} // namespace Core::Quadrels::FigureCollectors
