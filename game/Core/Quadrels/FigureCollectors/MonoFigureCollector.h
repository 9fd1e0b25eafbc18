#pragma once
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Common/Ecs/PackedEntity.h"
#include "Core/Quadrels/Blasts/BlastData.h"

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <span>

namespace engine::di {
class Container;
}
namespace engine::scene {
class RoutineHost;
}
namespace Common::Ecs::Inputs {
class PlayerInputProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::PlayerLevels {
class ExpService;
class ExpViewService;
}
namespace Core::Levels {
class LevelService;
}
namespace Infrastructure {
class CameraProvider;
}

namespace Core::Quadrels {
class CellViewService;
}
namespace Core::Quadrels::Bonuses {
class BonusService;
}

namespace Core::Quadrels::FigureCollectors {

// Plays what a placed bomb or rocket cleared: pays the cells' experience with a flight, hides the
// cleared cells, pays the bonuses, asks for new ones, and plays the effect while input rests.
class MonoFigureCollector final : public engine::scene::Component {
public:
    explicit MonoFigureCollector(float collectTime = 0.5F) : _collectTime(collectTime) {}
    MonoFigureCollector(const MonoFigureCollector& other) : engine::scene::Component(other), _collectTime(other._collectTime) {}
    MonoFigureCollector& operator=(const MonoFigureCollector&) = delete;

    // The injection step: takes the scene's services and a routine host on its object.
    void Construct(engine::di::Container& container);

    // Throws std::out_of_range naming "specialFigureType" for an Unknown kind, after the payout.
    void StartCollect(const glm::vec3& position, float exp, std::span<const Common::Ecs::PackedEntityPtr> completedCells,
                      SpecialFigures::SpecialFigureType specialFigureType,
                      const std::shared_ptr<const SpecialFigures::SpecialFigureData>& data);

    [[nodiscard]] float CollectTime() const { return _collectTime; }
    [[nodiscard]] const Common::Ecs::Inputs::LockInput& LockToken() const { return _lockInput; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoFigureCollector>(*this);
    }

private:
    engine::core::Routine BombRoutine(glm::vec3 position, std::vector<Common::Ecs::PackedEntityPtr> cells);
    engine::core::Routine RocketRoutine(glm::vec3 position, SpecialFigures::RocketData data,
                                        std::vector<Common::Ecs::PackedEntityPtr> cells);
    void Lock();
    // Drops one entry of this collector's token and shows the cleared cells' new backgrounds.
    void Unlock(const std::vector<Common::Ecs::PackedEntityPtr>& cells);

    float _collectTime = 0.5F;
    PlayerLevels::ExpService* _expService = nullptr;
    Bonuses::BonusService* _bonusService = nullptr;
    CellViewService* _cellViewService = nullptr;
    PlayerLevels::ExpViewService* _expViewService = nullptr;
    Common::Ecs::Inputs::PlayerInputProvider* _playerInputProvider = nullptr;
    Common::Ecs::Shared::SharedDataProvider* _sharedDataProvider = nullptr;
    Levels::LevelService* _levelService = nullptr;
    Infrastructure::CameraProvider* _cameras = nullptr;
    engine::scene::RoutineHost* _routines = nullptr;
    Common::Ecs::Inputs::LockInput _lockInput;
};

} // namespace Core::Quadrels::FigureCollectors
