#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/Bonuses/BonusConfig.h"
#include "Core/Quadrels/QuadrelFactory.h"

#include "engine/di/Deps.h"
#include "engine/scene/TemplateRegistry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Core::Quadrels::Bonuses {

// Makes bonus entities with their views and counts each made bonus against its kind's cap.
class BonusFactory {
public:
    using Deps = engine::di::Deps<QuadrelFactory, Levels::LevelService, Common::Ecs::Shared::SharedDataProvider,
                                  engine::scene::TemplateRegistry>;
    BonusFactory(QuadrelFactory& quadrelFactory, Levels::LevelService& levelService,
                 Common::Ecs::Shared::SharedDataProvider& sharedDataProvider, engine::scene::TemplateRegistry& templates)
        : _quadrelFactory(quadrelFactory), _levelService(levelService), _sharedDataProvider(sharedDataProvider),
          _templates(templates) {}

    // On the given cells, which get HasBonus; the view over their top-left cell.
    engine::ecs::Entity CreateBonus(const BonusData& data, const std::vector<Common::Ecs::PackedEntityPtr>& cellEntities,
                                    const glm::vec3& centerFieldPosition);
    // Off the board: no cells, the view at the origin.
    engine::ecs::Entity CreateBonus(const BonusData& data);
    [[nodiscard]] glm::vec3 GetMonoBonusSpawnPosition(const QuadrelConfig& config, int rowSize, int columnSize,
                                                      const std::vector<Common::Ecs::PackedEntityPtr>& cells,
                                                      const glm::vec3& center) const;
    // The smallest row and the smallest column over the cells, each on its own.
    [[nodiscard]] static glm::ivec2 GetStartCoords(const std::vector<Common::Ecs::PackedEntityPtr>& cells);

    [[nodiscard]] engine::ecs::World& World() const { return _sharedDataProvider.World(); }
    [[nodiscard]] engine::scene::Transform* BonusParent() const;

private:
    engine::ecs::Entity Make(const BonusData& data, std::vector<Common::Ecs::PackedEntityPtr> cellEntities,
                             const glm::vec3& position);

    QuadrelFactory& _quadrelFactory;
    Levels::LevelService& _levelService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    engine::scene::TemplateRegistry& _templates;
};

} // namespace Core::Quadrels::Bonuses
