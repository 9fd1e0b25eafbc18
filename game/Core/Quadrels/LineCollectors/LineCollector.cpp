/*
 * Runs a line clear from request to finished effect. InitLineCollectorSystem builds a collector
 * entity; StartLineCollectorSystem later hands it completed rows and columns, and StartCollectLine
 * starts the CollectLine routine. The routine locks input, gives experience, hides the cells and
 * plays the effects, waits, then collects bonuses, marks cells for refresh and releases the lock.
 * A LineExplosion runs on its own Update clock and destroys its object when done, so the routine
 * does not wait for it. Construct must come before StartCollectLine, because the routine uses the
 * service pointers it fills.
 */
#include "Core/Quadrels/LineCollectors/LineCollector.h"

#include "Core/Quadrels/Bonuses/BonusService.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/Point.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/ExpViewService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/CellViewService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "Core/Quadrels/QuadrelTemplates.h"
#include "Core/Shakes/ShakeEffectSystem.h"
#include "Core/UI/Quadrels/UIQuadrelTexts.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/RoutineHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

// ---- The collector ----

void MonoLineCollector::Construct(engine::di::Container& container) {
    _sharedDataProvider = &container.Resolve<Common::Ecs::Shared::SharedDataProvider>();
    _assetProvider = &container.Resolve<Infrastructure::AssetProvider>();
    _uiMainService = &container.Resolve<::UI::UIMainService>();
    _quadrelFieldProvider = &container.Resolve<QuadrelFieldProvider>();
    _quadrelHintService = &container.Resolve<QuadrelHintService>();
    _expService = &container.Resolve<PlayerLevels::ExpService>();
    _cellViewService = &container.Resolve<CellViewService>();
    _expViewService = &container.Resolve<PlayerLevels::ExpViewService>();
    _playerInputProvider = &container.Resolve<Common::Ecs::Inputs::PlayerInputProvider>();
    _bonusService = &container.Resolve<Bonuses::BonusService>();
    _cameraProvider = &container.Resolve<Infrastructure::CameraProvider>();
    _templates = &container.Resolve<engine::scene::TemplateRegistry>();
    // The host is added only when absent, so a template that already has one, or a second
    // Construct, does not end up with two.
    if (GetObject().GetComponent<engine::scene::RoutineHost>() == nullptr) {
        GetObject().AddComponent<engine::scene::RoutineHost>(container.Resolve<engine::core::RoutineRunner>());
    }
}

void MonoLineCollector::StartCollectLine(const Common::Ecs::PackedEntityPtr& entity, const QuadrelConfig& config,
                                         const std::set<int>& rows, const std::set<int>& columns) {
    auto* host = GetObject().GetComponent<engine::scene::RoutineHost>();
    // _sharedDataProvider is the first pointer Construct sets, so null here means Construct has
    // not run and the routine would dereference null services.
    if (host == nullptr || _sharedDataProvider == nullptr) {
        throw std::logic_error("The line collector clears lines only once constructed");
    }
    host->Start(CollectLine(entity, config, rows, columns));
}

std::vector<Common::Ecs::PackedEntityPtr> MonoLineCollector::GetCompletedCells(const QuadrelConfig& config,
                                                                               const std::set<int>& rows,
                                                                               const std::set<int>& columns) const {
    std::vector<Common::Ecs::PackedEntityPtr> cells;
    const FieldCells* field = _quadrelFieldProvider->GetFieldCells();
    if (field == nullptr) return cells;
    for (const int r : rows) {
        // At takes row then column, so FieldSize.y is the length of a row and FieldSize.x that of
        // a column. On an 8 by 8 field, row 2 with column 3 gives 16 entries, with cell (2, 3) in
        // both halves.
        for (int c = 0; c < config.FieldSize.y; ++c) cells.push_back(field->At(r, c));
    }
    for (const int c : columns) {
        for (int r = 0; r < config.FieldSize.x; ++r) cells.push_back(field->At(r, c));
    }
    return cells;
}

void MonoLineCollector::TryShowUIText(int lineCount) const {
    if (lineCount <= 0) return;
    Core::UI::IGetQuadrelTexts* holder = nullptr;
    if (!_uiMainService->TryGetOpen(holder)) return;
    auto* texts = holder->GetQuadrelTexts();
    if (texts == nullptr) return;
    // Two or more lines get the perfect text for certain; a single line gets the good text only
    // when the roll is within ShowGoodTextChance.
    if (lineCount >= 2) {
        texts->AnimatePerfectText();
    } else if (engine::core::Random::Value() <= ShowGoodTextChance) {
        texts->AnimateGoodText();
    }
}

void MonoLineCollector::TryShakeEffect(int lineCount, const QuadrelConfig& config) const {
    const auto& intensities = config.LineCollectorShakeIntensities;
    if (lineCount <= 0 || intensities.empty()) return;
    // The list is indexed by line count less one, and its last entry serves all larger counts:
    // with 3 intensities, 1 line uses index 0 and 5 lines use index 2. The early return keeps an
    // empty list from giving index -1.
    const auto index = static_cast<std::size_t>(std::min(lineCount, static_cast<int>(intensities.size())) - 1);
    Shakes::ShakeEffectRequests::ShakeRequest(intensities[index], _sharedDataProvider->World());
}

void MonoLineCollector::PlayLine(bool isRow, int lineIndex, const QuadrelConfig& config) const {
    auto& world = _sharedDataProvider->World();
    const glm::vec3 p = ProxyQuadrel::GetCenterLinePosition(isRow, lineIndex, config, world);
    // An empty prefab name turns off only the burst; the experience flight below can still run.
    if (!config.LineExplosionPrefab.empty()) {
        auto* shared = _sharedDataProvider->GetSharedData();
        const auto* scene = shared != nullptr ? dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData) : nullptr;
        engine::scene::Transform* parent = scene != nullptr ? scene->SpawnQuadrelFieldPoint() : nullptr;
        auto& object = _templates->Instantiate(config.LineExplosionPrefab, parent);
        object.GetTransform().SetPosition(p);
        auto* explosion = object.GetComponent<LineExplosion>();
        if (explosion == nullptr) {
            throw std::logic_error("The line explosion template " + config.LineExplosionPrefab + " has no LineExplosion");
        }
        explosion->Play(isRow, p, config);
    }
    const auto& levels = _assetProvider->Settings().PlayerLevelsConfig;
    const auto* camera = _cameraProvider->MainCamera();
    // CollectLine has already given the experience through GiveExp before this runs, so a missing
    // camera skips the flight without losing any.
    if (levels && camera != nullptr) {
        _expViewService->ShowExpFlight(
            Common::FlightItems::Point(camera->WorldToScreenPoint(p), Common::FlightItems::PointSpaceType::Screen),
            levels->CollectLineExp);
    }
}

// Parameters are taken by value because the coroutine outlives the call that made it:
// StartLineCollectorSystem deletes the request holding the sets while the clear still has its
// pause ahead.
engine::core::Routine MonoLineCollector::CollectLine(Common::Ecs::PackedEntityPtr entity, QuadrelConfig config,
                                                     std::set<int> rows, std::set<int> columns) {
    auto& world = _sharedDataProvider->World();
    const int lines = static_cast<int>(rows.size() + columns.size());
    if (EcsFactory::IsValid(entity)) EcsFactory::GetOrCreate<IsActive>(entity->Entity);
    auto& locks = _playerInputProvider->InputLocks();
    locks.push_back(_lockInput.get());

    const std::vector<Common::Ecs::PackedEntityPtr> cells = GetCompletedCells(config, rows, columns);
    const auto& levels = _assetProvider->Settings().PlayerLevelsConfig;
    // The amount per line is cut to a whole number before multiplying: at 2.7 per line, 3 lines
    // give 6, not 8. Without a levels config the amount is 0.
    const float perLine = levels ? std::trunc(levels->CollectLineExp) : 0.0F;
    _expService->GiveExp(static_cast<float>(lines) * perLine);
    for (const auto& cell : cells) {
        if (EcsFactory::IsValid(cell)) EcsFactory::GetOrCreate<PlayCompleteLineAnimation>(cell->Entity);
    }
    _cellViewService->HideCompletedCellViews(cells);
    for (const int r : rows) PlayLine(true, r, config);
    for (const int c : columns) PlayLine(false, c, config);
    TryShowUIText(lines);
    TryShakeEffect(lines, config);

    // Frames pass during this pause and entities may die in them, so the cells and the collector
    // entity are tested for validity again afterwards.
    co_await engine::core::WaitForSecondsRealtime{CollectCellAnimTime};

    // Marks all entities with both Cell and Quadrel, not just the cleared ones. The second call,
    // after CollectBonuses, also reaches cells that lost the mark or appeared in between; one that
    // still has it keeps it.
    const auto markAll = [&world] {
        for (const engine::ecs::Entity cell : world.Filter<Cell, Quadrel>().End()) {
            EcsFactory::GetOrCreate<UpdateWasCompleteBonusCellView>(cell, world);
        }
    };
    markAll();
    _bonusService->CollectBonuses();
    for (const auto& cell : cells) {
        if (EcsFactory::IsValid(cell)) EcsFactory::GetOrCreate<UpdateCellLayerMaterial>(cell->Entity);
    }
    markAll();
    engine::ecs::Entity request = 0;
    EcsFactory::AddNew<SpawnBonusRequest>(world, request);

    auto& held = _playerInputProvider->InputLocks();
    // One matching entry is removed for the one added above, so another clear of the same
    // collector that is still running keeps its own entry and input stays locked.
    if (const auto it = std::find(held.begin(), held.end(), _lockInput.get()); it != held.end()) held.erase(it);
    if (EcsFactory::IsValid(entity)) EcsFactory::Del<IsActive>(entity->Entity);
    _quadrelHintService->EndHint();
}

// ---- The explosion ----

void LineExplosion::Awake() {
    // Systems set beforehand win over the search; otherwise both lists are filled together and
    // share their indexes.
    if (!ParticleSystems.empty()) return;
    for (auto* particles : GetObject().GetComponentsInChildren<engine::scene::ParticleSystem>()) {
        ParticleSystems.emplace_back(particles);
        ParticleTransforms.emplace_back(particles->GetObject().GetTransform());
    }
}

void LineExplosion::Play(bool isXMaxSize, const glm::vec3& centerPosition, const QuadrelConfig& config) {
    const glm::vec2 size = ProxyQuadrel::GetLineSize(isXMaxSize, config);
    if (!ParticleTransforms.empty()) {
        if (auto* first = ParticleTransforms.front().Get()) {
            // Only the first particle transform is turned: 0 degrees for a row and 90 degrees
            // about z for a column. The bar takes its direction from its size instead.
            first->SetLocalRotation(glm::quat(glm::vec3(0, 0, isXMaxSize ? 0.0F : glm::radians(90.0F))));
        }
    }
    // Padding is added once to the whole width and once to the whole height, not to each side: 8
    // by 1 becomes 8.1 by 1.1.
    Init(centerPosition, {size.x + Padding, size.y + Padding});
}

void LineExplosion::Init(const glm::vec3& center, const glm::vec2& sizeInLocalSpace) {
    GetObject().GetTransform().SetPosition(center);
    _size = sizeInLocalSpace;
    _thin = sizeInLocalSpace;
    // The shorter side is the one squeezed, so the bar opens across the line, not along it. At 8.1
    // by 1.1 with scale 0.2 it starts as 8.1 by 0.22; with equal sides x is squeezed.
    if (_thin.y < _thin.x) {
        _thin.y *= MinSizeScale;
    } else {
        _thin.x *= MinSizeScale;
    }
    if (auto* sprite = SpriteRenderer.Get()) sprite->DrawnSize = {0, 0};
    _elapsed = 0;
    _playing = true;
    _particlesStarted = false;
}

// Held thin, then the particles start and the bar grows to full, then it fades and goes.
void LineExplosion::Update() {
    if (!_playing) return;
    _elapsed += engine::core::Time::DeltaTime();
    auto* sprite = SpriteRenderer.Get();
    // The floor keeps d above zero, since it is a divisor below. With the default 0.1 the three
    // phases end at 0.1, 0.2 and 0.3 seconds.
    const float d = std::max(AnimationDuration, 1e-4F);
    if (_elapsed < d) {
        if (sprite != nullptr) sprite->DrawnSize = _thin;
        return;
    }
    // Tested ahead of the later phases, so one long frame that jumps past them still starts the
    // particles, and the flag keeps them from being started again.
    if (!_particlesStarted) {
        _particlesStarted = true;
        if (!ParticleSystems.empty()) {
            if (auto* first = ParticleSystems.front().Get()) first->Play();
        }
    }
    if (_elapsed < 2 * d) {
        // At 0.15 seconds with d at 0.1 the fraction is 0.5, so a side going from 0.22 to 1.1 is
        // drawn at 0.66.
        if (sprite != nullptr) sprite->DrawnSize = _thin + (_size - _thin) * ((_elapsed - d) / d);
        return;
    }
    if (_elapsed < 3 * d) {
        if (sprite != nullptr) {
            sprite->DrawnSize = _size;
            // Alpha falls from 1 towards 0 over the third phase; at 0.25 seconds with d at 0.1 it
            // is 0.5.
            sprite->Color.a = 1 - (_elapsed - 2 * d) / d;
        }
        return;
    }
    _playing = false;
    for (const auto& particles : ParticleSystems) {
        if (auto* system = particles.Get()) system->Stop();
    }
    GetObject().Destroy();
}

// ---- Making and driving ----

engine::ecs::Entity LineCollectorFactory::CreateLineCollector(const QuadrelConfig& config,
                                                              engine::di::Container& container,
                                                              engine::ecs::World& world) {
    const engine::ecs::Entity entity = world.NewEntity();
    auto& object = container.Resolve<engine::scene::TemplateRegistry>().Instantiate(config.LineCollectorPrefab, nullptr);
    object.GetTransform().SetPosition({0, 0, 0});
    object.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    auto* collector = object.GetComponent<MonoLineCollector>();
    if (collector == nullptr) {
        throw std::logic_error("The line collector template " + config.LineCollectorPrefab + " has no MonoLineCollector");
    }
    // Construct runs before the holder is added, so a collector that systems reach through the
    // holder already has its services.
    collector->Construct(container);
    world.GetPool<MonoLineCollectorHolder>().Add(entity).Value = engine::scene::Handle(collector);
    EcsFactory::RegisterInEcs(object, world, entity);
    world.GetPool<Quadrel>().Add(entity);
    world.GetPool<LineCollector>().Add(entity);
    return entity;
}

// ParticleSystems is not set in the explosion template, so LineExplosion::Awake has to find the
// Sparks system among the children.
void RegisterLineCollectorTemplates(engine::scene::TemplateRegistry& templates) {
    templates.Register(LineCollectorTemplateName,
                       [](engine::scene::SceneObject& root) { root.AddComponent<MonoLineCollector>(); });
    templates.Register(LineExplosionTemplateName, [](engine::scene::SceneObject& root) {
        auto& explosion = root.AddComponent<LineExplosion>();
        auto& bar = root.CreateChild("Bar");
        bar.GetTransform().SetLocalRotation(FaceUpRotation());
        auto& renderer = bar.AddComponent<engine::scene::Renderer>();
        renderer.SortingOrder = 6;
        renderer.Color = {1, 0.95F, 0.7F, 1};
        explosion.SpriteRenderer = engine::scene::Handle(renderer);
        auto& sparks = root.CreateChild("Sparks");
        auto& particles = sparks.AddComponent<engine::scene::ParticleSystem>();
        particles.PlayOnAwake = false;
    });
}

void InitLineCollectorSystem::Init(engine::ecs::Systems&) {
    static_cast<void>(LineCollectorFactory::CreateLineCollector(_levels.GetQuadrelConfig(), _container, _world.Value()));
}

void StartLineCollectorSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<StartLineCollectorRequest>();
    auto& holders = world.GetPool<MonoLineCollectorHolder>();
    for (const engine::ecs::Entity request : _requests.Value()) {
        const auto& lines = requests.Get(request);
        for (const engine::ecs::Entity collector : _collectors.Value()) {
            // The handle gives null once the collector's object is gone. The request is still
            // deleted below, so that clear is dropped, not retried.
            if (auto* view = holders.Get(collector).Value.Get()) {
                view->StartCollectLine(EcsFactory::GetPackedEntity(collector, world), _levels.GetQuadrelConfig(),
                                       lines.CompletedRows, lines.CompletedColumns);
            }
        }
        // lines refers into the request's own component, so the entity is deleted only after the
        // collectors have taken their copies.
        world.DelEntity(request);
    }
}

} // namespace Core::Quadrels
