#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelUtils.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"
#include "engine/ecs/World.h"

namespace Core::Quadrels {

// The board's systems in their order: field, figures, (bombs and rockets), cells and their views,
// (bonuses, line and figure collectors), interaction. The bracketed groups join with their features.
class QuadrelFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory, Common::Ecs::Shared::SharedDataProvider,
                                  Levels::LevelUtils>;
    // A level without a board config plays without a board (the feature stays empty), as the run does.
    QuadrelFeature(Infrastructure::ISystemFactory& factory, Common::Ecs::Shared::SharedDataProvider& shared,
                   const Levels::LevelUtils& levels);
};

} // namespace Core::Quadrels
