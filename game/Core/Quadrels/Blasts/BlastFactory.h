#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelService.h"
#include "Inventories/ItemConfig.h"

#include "engine/di/Deps.h"
#include "engine/ecs/World.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Core::Quadrels::SpecialFigures {

// Makes a bomb or rocket entity with its view where the finger pressed.
class SpecialFigureFactory {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, Levels::LevelService,
                                  engine::scene::TemplateRegistry>;
    SpecialFigureFactory(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider, Levels::LevelService& levelService,
                         engine::scene::TemplateRegistry& templates)
        : _sharedDataProvider(sharedDataProvider), _levelService(levelService), _templates(templates) {}

    // At (x, y, 0), upright, without a parent. Throws std::invalid_argument for an item that is
    // neither the level's bomb nor its rocket, std::logic_error for a template without its view.
    engine::ecs::Entity CreateSpecialFigure(const std::shared_ptr<const Inventories::ItemConfig>& itemConfig, float x,
                                            float y);
    [[nodiscard]] const std::string& GetSpecialFigurePrefab(const Inventories::ItemConfig& itemConfig) const;

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    Levels::LevelService& _levelService;
    engine::scene::TemplateRegistry& _templates;
};

} // namespace Core::Quadrels::SpecialFigures
