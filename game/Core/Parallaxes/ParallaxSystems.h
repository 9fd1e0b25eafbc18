#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Parallaxes/MonoParallax.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

#include <string_view>

namespace Core::Parallaxes {

// The made background of a background entity.
struct MonoParallaxHolder {
    engine::scene::Handle<MonoParallax> Value;
};
// The background's scroll speed; 0 when made.
struct Speed {
    float Value = 0;
};

// Makes backgrounds from their templates and binds each to an entity of the scene's world.
class ParallaxFactory {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, engine::scene::TemplateRegistry>;
    ParallaxFactory(Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                    engine::scene::TemplateRegistry& templates)
        : _sharedDataProvider(sharedDataProvider), _templates(templates) {}

    // The template made at the spawn point's world pose as its child, on a new entity standing
    // still. The name must be a registered background template (std::invalid_argument otherwise).
    engine::ecs::Entity CreateParallax(std::string_view prefab, engine::scene::Transform& spawnPoint);
    [[nodiscard]] bool HasParallax(std::string_view prefab) const { return _templates.Has(prefab); }

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    engine::scene::TemplateRegistry& _templates;
};

// Scrolls every background by its entity's speed once a pass.
class UpdateParallaxSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<MonoParallaxHolder, Speed>> _filter{this};
    engine::ecs::PoolInject<MonoParallaxHolder> _holders{this};
    engine::ecs::PoolInject<Speed> _speeds{this};
};

class ParallaxFeature final : public Common::Ecs::Features::Feature {
public:
    using Deps = engine::di::Deps<Infrastructure::ISystemFactory>;
    explicit ParallaxFeature(Infrastructure::ISystemFactory& systemFactory) {
        Common::Ecs::Features::ProxyFeature::Add(*this, systemFactory.Create<UpdateParallaxSystem>());
    }
};

} // namespace Core::Parallaxes
