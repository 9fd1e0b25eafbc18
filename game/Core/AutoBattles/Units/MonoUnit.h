#pragma once
#include "Core/UI/StatusEffects/StatusEffectViewData.h"

#include "Common/Animators/AnimatorProvider.h"
#include "Common/Ecs/Effects/EffectRequests.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Core::Parallaxes {
class MonoParallax;
}
namespace Core::AutoBattles {
struct AutoBattleConfig;
}

namespace Core::AutoBattles::Units {

// The view of a unit on the root of its template: the points that bars, icons, effects and texts
// follow, the renderers the battle recolours and reorders, the shield overlay and the view's routines.
class MonoUnit : public engine::scene::Component {
public:
    static constexpr const char* TintColorProperty = "_Color";
    static constexpr const char* DarkColorProperty = "_Black";

    MonoUnit() = default;
    explicit MonoUnit(engine::core::RoutineRunner& routines) : _routines(&routines) {}
    ~MonoUnit() override;

    engine::scene::Handle<engine::scene::Transform> ViewDummy;
    engine::scene::Handle<engine::scene::Transform> HealthBarDummy;
    engine::scene::Handle<engine::scene::Transform> UIStatusEffectsDummy;
    engine::scene::Handle<engine::scene::Transform> CenterPointDummy;
    engine::scene::Handle<engine::scene::Transform> FlyTextDummy;
    engine::scene::Handle<engine::scene::Transform> EnemyMeleeAttackDummy;
    engine::scene::Handle<engine::scene::Transform> UnderUnitEffectDummy;
    engine::scene::Handle<engine::scene::Transform> AboveUnitEffectDummy;
    engine::scene::Handle<Common::Animators::AnimatorProvider> AnimatorProvider;
    std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData> HitEffectData;
    std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData> DieEffectData;
    engine::scene::Handle<engine::scene::Renderer> SpriteRenderer;
    engine::scene::Handle<engine::scene::Renderer> Renderer;
    engine::scene::ObjectHandle ShieldGO;
    engine::scene::Handle<engine::scene::Renderer> ShieldSpriteRenderer;
    // Overlays the battle shows while the unit has their status.
    std::vector<::Core::UI::StatusEffects::StatusEffectViewData> StatusEffectViews;

    void SetSpawnProjectileDummy(engine::scene::Transform* dummy) { _spawnProjectileDummy = engine::scene::Handle(dummy); }
    // The unit's own transform when no dummy is set.
    [[nodiscard]] engine::scene::Transform& SpawnProjectileDummy() const;
    [[nodiscard]] engine::scene::Transform& Transform() const { return GetTransform(); }
    [[nodiscard]] const glm::vec4& DefaultTintColor() const { return _defaultTintColor; }
    [[nodiscard]] const glm::vec4& DefaultDarkColor() const { return _defaultDarkColor; }

    // Keeps the material's colours as the defaults when there is a renderer.
    void Init();
    void UpdateMaterialColors(const glm::vec4& tintColor, const glm::vec4& darkColor);
    // Steps the view to offset in half the duration and back; a running dodge stops where it is.
    void PlayDodgeAnimation(const glm::vec3& offset, float duration);
    // After waitTime, fades the tint's alpha to 0 over dieAlphaTime (scaled time).
    void DieWithAlpha(float waitTime, float dieAlphaTime);
    // Fades the shield overlay in over time.
    void ShowShieldAnimation(float time);
    void StopShieldAnimation();

    // The character's run: start of run, steady run over the scrolling background, end of run.
    void StartRun(std::shared_ptr<const AutoBattleConfig> config, const glm::vec3& toPosition,
                  std::vector<Parallaxes::MonoParallax*> parallaxes, std::function<void()> onFinished);
    // An enemy's run-in to its slot.
    void StartEnemyRun(std::shared_ptr<const AutoBattleConfig> config, const glm::vec3& toPosition,
                       std::function<void()> onFinished);

    void OnDestroy() override;

private:
    engine::core::Routine RunRoutine(std::shared_ptr<const AutoBattleConfig> config, glm::vec3 to,
                                     std::vector<engine::scene::Handle<Parallaxes::MonoParallax>> parallaxes,
                                     std::function<void()> onFinished);
    engine::core::Routine EnemyRunRoutine(std::shared_ptr<const AutoBattleConfig> config, glm::vec3 to,
                                          std::function<void()> onFinished);
    engine::core::Routine DodgeRoutine(glm::vec3 from, glm::vec3 offset, float duration);
    engine::core::Routine DieWithAlphaCoroutine(float waitTime, float dieAlphaTime);
    engine::core::Routine ShieldRoutine(float time);
    engine::core::RoutineHandle Start(engine::core::Routine routine);
    void Stop(engine::core::RoutineHandle& handle);
    void PlayAnimation(const std::string& name);

    engine::core::RoutineRunner* _routines = nullptr;
    engine::scene::Handle<engine::scene::Transform> _spawnProjectileDummy;
    engine::core::RoutineHandle _runRoutine;
    engine::core::RoutineHandle _dodgeTween;
    engine::core::RoutineHandle _dieRoutine;
    engine::core::RoutineHandle _shieldTween;
    glm::vec4 _defaultTintColor{1.0F};
    glm::vec4 _defaultDarkColor{0, 0, 0, 1};
};

// The unit's view; empty once its object is gone.
struct MonoUnitHolder {
    engine::scene::Handle<MonoUnit> Value;
};

// On the animated object: its animations call PlayAction at the frame an action takes effect.
class UnitAnimationEventHandler final : public engine::scene::Component {
public:
    void PlayAction() { OnPlayAction.Emit(); }
    engine::core::Signal<> OnPlayAction;
};

} // namespace Core::AutoBattles::Units
