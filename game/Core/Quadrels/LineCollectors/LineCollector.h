/*
 * Holds the two scene components behind a line clear and the ECS pieces that drive them. The
 * factory instantiates the collector's template and ties it to an entity through
 * MonoLineCollectorHolder; StartLineCollectorSystem finds it by that holder and passes on the
 * lines of each StartLineCollectorRequest. The collector takes its LineExplosion objects from the
 * template registry, so RegisterLineCollectorTemplates has to run before the templates built here
 * can be instantiated by name.
 */
#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/core/Routine.h"
#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <set>
#include <vector>

namespace engine::di {
class Container;
}
namespace engine::scene {
class ParticleSystem;
class Renderer;
class TemplateRegistry;
class Transform;
} // namespace engine::scene
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Common::Ecs::Inputs {
class PlayerInputProvider;
}
namespace Infrastructure {
class AssetProvider;
class CameraProvider;
} // namespace Infrastructure
namespace UI {
class UIMainService;
}
namespace Core::PlayerLevels {
class ExpService;
class ExpViewService;
} // namespace Core::PlayerLevels

namespace Core::Quadrels::Bonuses {
class BonusService;
}
namespace Core::Quadrels {

class QuadrelFieldProvider;
class QuadrelHintService;
class CellViewService;

// Names of the line clear's templates built in code.
inline constexpr const char* LineCollectorTemplateName = "Quadrels/LineCollector";
// The collector instantiates whatever config.LineExplosionPrefab names, so this template is used
// only when the config holds this name.
inline constexpr const char* LineExplosionTemplateName = "Quadrels/LineExplosion";

// Plays a line clear: pays the lines, bursts them, cheers and shakes, and after a short pause in
// real time refreshes the cleared cells. Input rests the whole time.
class MonoLineCollector final : public engine::scene::Component {
public:
    // Seconds of real time between starting the effects and collecting the bonuses.
    float CollectCellAnimTime = 0.5F;
    float ShowGoodTextChance = 0.5F;

    void Construct(engine::di::Container& container);
    // Returns with the clear still running, and throws std::logic_error if Construct has not run.
    // The config and the sets are copied, so the caller may drop them afterwards.
    void StartCollectLine(const Common::Ecs::PackedEntityPtr& entity, const QuadrelConfig& config,
                          const std::set<int>& rows, const std::set<int>& columns);
    // Completed rows' cells, then completed columns'; a crossing cell comes twice.
    [[nodiscard]] std::vector<Common::Ecs::PackedEntityPtr> GetCompletedCells(const QuadrelConfig& config,
                                                                              const std::set<int>& rows,
                                                                              const std::set<int>& columns) const;
    // Does nothing when no open screen offers IGetQuadrelTexts or when that screen has no texts to
    // give.
    void TryShowUIText(int lineCount) const;
    // Sends no request for zero lines or an empty intensity list.
    void TryShakeEffect(int lineCount, const QuadrelConfig& config) const;

    [[nodiscard]] const Common::Ecs::Inputs::LockInput& GetLockInput() const { return *_lockInput; }

    // A memberwise copy, so the service pointers and the lock token are shared with the original.
    // The RoutineHost is a separate component and is not part of it.
    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<MonoLineCollector>(*this);
    }

private:
    engine::core::Routine CollectLine(Common::Ecs::PackedEntityPtr entity, QuadrelConfig config, std::set<int> rows,
                                      std::set<int> columns);
    void PlayLine(bool isRow, int lineIndex, const QuadrelConfig& config) const;

    Common::Ecs::Shared::SharedDataProvider* _sharedDataProvider = nullptr;
    Infrastructure::AssetProvider* _assetProvider = nullptr;
    ::UI::UIMainService* _uiMainService = nullptr;
    QuadrelFieldProvider* _quadrelFieldProvider = nullptr;
    QuadrelHintService* _quadrelHintService = nullptr;
    PlayerLevels::ExpService* _expService = nullptr;
    CellViewService* _cellViewService = nullptr;
    PlayerLevels::ExpViewService* _expViewService = nullptr;
    Bonuses::BonusService* _bonusService = nullptr;
    Common::Ecs::Inputs::PlayerInputProvider* _playerInputProvider = nullptr;
    Infrastructure::CameraProvider* _cameraProvider = nullptr;
    engine::scene::TemplateRegistry* _templates = nullptr;
    // Shared by the copies of one collector, so each routine adds and removes one entry of the same token.
    std::shared_ptr<Common::Ecs::Inputs::LockInput> _lockInput = std::make_shared<Common::Ecs::Inputs::LockInput>();
};

// A flat bar over a cleared line that flares from thin to full and fades, with its particles.
class LineExplosion final : public engine::scene::Component {
public:
    // Awake fills this list and the next in step when this one is empty. Update plays only the
    // first system but stops them all at the end.
    std::vector<engine::scene::Handle<engine::scene::ParticleSystem>> ParticleSystems;
    std::vector<engine::scene::Handle<engine::scene::Transform>> ParticleTransforms;
    engine::scene::Handle<engine::scene::Renderer> SpriteRenderer;
    // Length of one of the three phases in seconds, so the whole effect takes about three times
    // this, 0.3 by default.
    float AnimationDuration = 0.1F;
    // Share of the shorter side that is shown in the thin phase.
    float MinSizeScale = 0.2F;
    float Padding = 0.1F;

    void Awake() override;
    // isXMaxSize is true for a row; the collector passes its isRow here.
    void Play(bool isXMaxSize, const glm::vec3& centerPosition, const QuadrelConfig& config);
    // Sets the clock back to zero and starts play; until this has been called Update does nothing.
    void Init(const glm::vec3& center, const glm::vec2& sizeInLocalSpace);
    void Update() override;

    [[nodiscard]] const glm::vec2& TargetSize() const { return _size; }
    [[nodiscard]] const glm::vec2& ThinSize() const { return _thin; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<LineExplosion>(*this);
    }

private:
    // Includes Padding when set through Play; _thin is the same size with its shorter side scaled
    // down.
    glm::vec2 _size{0.0F};
    glm::vec2 _thin{0.0F};
    float _elapsed = 0;
    bool _playing = false;
    bool _particlesStarted = false;
};

struct LineCollectorFactory {
    // The template named by config.LineCollectorPrefab must carry a MonoLineCollector on its root
    // object, or this throws std::logic_error.
    static engine::ecs::Entity CreateLineCollector(const QuadrelConfig& config, engine::di::Container& container,
                                                   engine::ecs::World& world);
};

void RegisterLineCollectorTemplates(engine::scene::TemplateRegistry& templates);

// Takes the whole container because the factory passes it on to Construct, which resolves the
// collector's services from it.
class InitLineCollectorSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService, engine::di::Container>;
    InitLineCollectorSystem(Levels::LevelService& levels, engine::di::Container& container)
        : _levels(levels), _container(container) {}
    void Init(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levels;
    engine::di::Container& _container;
    engine::ecs::WorldInject _world{this};
};

// A request goes to each entity with a live holder, so a second collector would give experience
// for the same lines again.
class StartLineCollectorSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit StartLineCollectorSystem(Levels::LevelService& levels) : _levels(levels) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levels;
    engine::ecs::FilterInject<engine::ecs::Inc<StartLineCollectorRequest>> _requests{this};
    engine::ecs::FilterInject<engine::ecs::Inc<MonoLineCollectorHolder>> _collectors{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels
