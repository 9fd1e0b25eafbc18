#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Core/Levels/LevelService.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/di/Deps.h"

#include <optional>

namespace Core::Quadrels {

// A dragged figure follows the finger, eased in and offset so the finger does not hide it.
class MoveFigureService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Inputs::PlayerInputProvider, Levels::LevelService,
                                  Infrastructure::CameraProvider>;
    MoveFigureService(Common::Ecs::Inputs::PlayerInputProvider& input, Levels::LevelService& levelService,
                      Infrastructure::CameraProvider& cameras)
        : _input(input), _levelService(levelService), _cameras(cameras) {}

    // False, and nothing changed, when no finger is down to start from.
    bool StartMoveFigure(engine::ecs::Entity figure, engine::ecs::World& world);
    void MoveFigure(engine::ecs::Entity figure, engine::ecs::World& world);
    // The touch's world point 10 units in front of the main camera; none without a touch or camera.
    [[nodiscard]] std::optional<glm::vec3> TouchWorldPoint() const;

private:
    Common::Ecs::Inputs::PlayerInputProvider& _input;
    Levels::LevelService& _levelService;
    Infrastructure::CameraProvider& _cameras;
};

} // namespace Core::Quadrels
