/*
 * Moves and animates a unit through routines that advance frame by frame. Dodge, death fade,
 * shield and run each have a handle of their own, so they can overlap, while starting one again
 * first stops its earlier routine. A routine that reaches its end clears its handle, and OnDestroy
 * stops those still running, because they work on the unit through this. Without a routine runner,
 * Start returns an empty handle and the effect does not happen, nor is a run's onFinished called.
 */
#include "Core/AutoBattles/Units/MonoUnit.h"

#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/Parallaxes/MonoParallax.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Core::AutoBattles::Units {

using engine::core::NextFrame;
using engine::core::Routine;

// If OnDestroy has already run, this second call finds empty handles, since Stop clears each one.
MonoUnit::~MonoUnit() { OnDestroy(); }

void MonoUnit::OnDestroy() {
    if (_routines == nullptr) return;
    for (auto* handle : {&_runRoutine, &_dodgeTween, &_dieRoutine, &_shieldTween}) Stop(*handle);
}

engine::scene::Transform& MonoUnit::SpawnProjectileDummy() const {
    if (auto* dummy = _spawnProjectileDummy.Get()) return *dummy;
    return GetTransform();
}

// Remembers the material's colours as the base of the death fade, so it has to run before
// DieWithAlpha and while the material still has its normal colours.
void MonoUnit::Init() {
    auto* renderer = Renderer.Get();
    if (renderer == nullptr) return;
    _defaultTintColor = renderer->GetMaterialColor(TintColorProperty);
    _defaultDarkColor = renderer->HasMaterialColor(DarkColorProperty) ? renderer->GetMaterialColor(DarkColorProperty)
                                                                       : glm::vec4(0, 0, 0, 1);
}

void MonoUnit::UpdateMaterialColors(const glm::vec4& tintColor, const glm::vec4& darkColor) {
    auto* renderer = Renderer.Get();
    if (renderer == nullptr) return;
    renderer->SetMaterialColor(TintColorProperty, tintColor);
    renderer->SetMaterialColor(DarkColorProperty, darkColor);
}

engine::core::RoutineHandle MonoUnit::Start(Routine routine) {
    if (_routines == nullptr) return {};
    return _routines->Start(std::move(routine));
}

void MonoUnit::Stop(engine::core::RoutineHandle& handle) {
    if (_routines != nullptr && handle.IsValid()) _routines->Stop(handle);
    handle = {};
}

void MonoUnit::PlayAnimation(const std::string& name) {
    if (auto* animator = AnimatorProvider.Get()) animator->PlayAnimation(name);
}

void MonoUnit::PlayDodgeAnimation(const glm::vec3& offset, float duration) {
    // The old dodge is stopped before the position is read, so a dodge cut short continues from
    // where the view stands.
    Stop(_dodgeTween);
    auto* view = ViewDummy.Get();
    if (view == nullptr) return;
    _dodgeTween = Start(DodgeRoutine(view->GetLocalPosition(), offset, duration));
}

// The view goes to offset in the first half of the duration and to the local origin in the second:
// with 0.4 seconds it arrives at offset after 0.2. The offset is itself a local position and is
// not added to from.
Routine MonoUnit::DodgeRoutine(glm::vec3 from, glm::vec3 offset, float duration) {
    const float half = duration / 2;
    // The closure must stay a named local: a coroutine lambda reads its captures through the
    // closure object, which has to live until the awaited leg ends.
    const auto leg = [this, half](glm::vec3 a, glm::vec3 b) -> Routine {
        float elapsed = 0;
        while (true) {
            // The view is resolved again each frame, as it may vanish while the routine waits.
            auto* view = ViewDummy.Get();
            if (view == nullptr) co_return;
            elapsed += engine::core::Time::DeltaTime();
            const float t = half > 0 ? std::min(1.0F, elapsed / half) : 1.0F;
            view->SetLocalPosition(a + (b - a) * t);
            if (t >= 1) co_return;
            co_await NextFrame{};
        }
    };
    // A leg adds the frame's time before it moves, so this wait keeps the frame in which the dodge
    // was requested out of its duration.
    co_await NextFrame{};
    co_await leg(from, offset);
    co_await leg(offset, glm::vec3(0.0F));
    _dodgeTween = {};
}

void MonoUnit::DieWithAlpha(float waitTime, float dieAlphaTime) {
    Stop(_dieRoutine);
    _dieRoutine = Start(DieWithAlphaCoroutine(waitTime, dieAlphaTime));
}

Routine MonoUnit::DieWithAlphaCoroutine(float waitTime, float dieAlphaTime) {
    co_await engine::core::WaitForSeconds{waitTime};
    float elapsed = 0;
    while (true) {
        // A fade of no length is over at once.
        const float t = dieAlphaTime > 0 ? std::min(1.0F, elapsed / dieAlphaTime) : 1.0F;
        glm::vec4 tint = _defaultTintColor;
        // The fade runs from the remembered alpha, not the current one: a default of 0.8 at t =
        // 0.25 gives 0.6.
        tint.a = _defaultTintColor.a + (0 - _defaultTintColor.a) * t;
        UpdateMaterialColors(tint, _defaultDarkColor);
        if (t >= 1) break;
        co_await NextFrame{};
        elapsed += engine::core::Time::DeltaTime();
    }
    _dieRoutine = {};
}

void MonoUnit::ShowShieldAnimation(float time) {
    if (!ShieldSpriteRenderer) return;
    Stop(_shieldTween);
    _shieldTween = Start(ShieldRoutine(time));
}

// The sprite keeps the alpha it had reached; stopping does not hide it.
void MonoUnit::StopShieldAnimation() { Stop(_shieldTween); }

Routine MonoUnit::ShieldRoutine(float time) {
    // Starting at the present alpha avoids a jump when the animation is restarted: from 0.4,
    // halfway gives 0.7.
    const float from = ShieldSpriteRenderer ? ShieldSpriteRenderer->Color.a : 0;
    float elapsed = 0;
    while (auto* renderer = ShieldSpriteRenderer.Get()) {
        const float t = time > 0 ? std::min(1.0F, elapsed / time) : 1.0F;
        renderer->Color.a = from + (1 - from) * t;
        if (t >= 1) break;
        co_await NextFrame{};
        elapsed += engine::core::Time::DeltaTime();
    }
    _shieldTween = {};
}

void MonoUnit::StartRun(std::shared_ptr<const AutoBattleConfig> config, const glm::vec3& toPosition,
                        std::vector<Parallaxes::MonoParallax*> parallaxes, std::function<void()> onFinished) {
    // The pointers become handles because the run spans many frames, and a parallax that
    // disappears meanwhile is then skipped.
    std::vector<engine::scene::Handle<Parallaxes::MonoParallax>> handles;
    for (auto* parallax : parallaxes) handles.emplace_back(parallax);
    // A run stopped here never reaches its onFinished.
    Stop(_runRoutine);
    _runRoutine = Start(RunRoutine(std::move(config), toPosition, std::move(handles), std::move(onFinished)));
}

void MonoUnit::StartEnemyRun(std::shared_ptr<const AutoBattleConfig> config, const glm::vec3& toPosition,
                             std::function<void()> onFinished) {
    Stop(_runRoutine);
    _runRoutine = Start(EnemyRunRoutine(std::move(config), toPosition, std::move(onFinished)));
}

// The parameters are taken by value, so the configuration, handles and callback live in the
// routine's frame across its waits.
Routine MonoUnit::RunRoutine(std::shared_ptr<const AutoBattleConfig> config, glm::vec3 to,
                             std::vector<engine::scene::Handle<Parallaxes::MonoParallax>> parallaxes,
                             std::function<void()> onFinished) {
    const glm::vec3 from = GetTransform().GetPosition();
    PlayAnimation(config->RunAnimationName);
    const auto scroll = [&parallaxes](float speed) {
        for (const auto& parallax : parallaxes) {
            if (auto* view = parallax.Get()) view->UpdateView(speed);
        }
    };
    // Start and end of the run follow their curves between from and to.
    const auto ease = [&](float time, const engine::animation::AnimationCurve& curve) -> Routine {
        float elapsed = 0;
        while (elapsed < time) {
            elapsed += engine::core::Time::DeltaTime();
            const float a = curve.Evaluate(time > 0 ? elapsed / time : 1.0F);
            // Both eased phases map their curve onto the whole path: a value of 0.25 puts the unit
            // a quarter of the way to the target in either. The position is clamped to the path,
            // while the scroll speed uses the raw value.
            GetTransform().SetPosition(from + (to - from) * std::clamp(a, 0.0F, 1.0F));
            scroll(a * config->ParallaxSpeed);
            co_await NextFrame{};
        }
    };
    co_await ease(config->ChangeIdleToRunTime, config->StartRunCurve);
    float elapsed = 0;
    // Only the background moves in this phase; the unit stays where the start phase left it.
    while (elapsed < config->CharacterRunTime) {
        elapsed += engine::core::Time::DeltaTime();
        scroll(config->ParallaxSpeed);
        co_await NextFrame{};
    }
    co_await ease(config->ChangeRunToIdleTime, config->EndRunCurve);
    PlayAnimation(config->IdleAnimationName);
    // The handle is cleared before the callback, so an onFinished that starts another run does not
    // stop the routine it is called from, and the new handle is not wiped afterwards.
    _runRoutine = {};
    if (onFinished) onFinished();
}

Routine MonoUnit::EnemyRunRoutine(std::shared_ptr<const AutoBattleConfig> config, glm::vec3 to,
                                  std::function<void()> onFinished) {
    const glm::vec3 from = GetTransform().GetPosition();
    PlayAnimation(config->RunAnimationName);
    const float time = config->EnemyRunTime;
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += engine::core::Time::DeltaTime();
        // The cap keeps a long last frame from carrying the unit past its target: 1.1 seconds into
        // a run of 1 second still gives a factor of 1.
        GetTransform().SetPosition(from + (to - from) * (time > 0 ? std::min(1.0F, elapsed / time) : 1.0F));
        co_await NextFrame{};
    }
    PlayAnimation(config->IdleAnimationName);
    // Cleared ahead of the callback for the same reason as in RunRoutine.
    _runRoutine = {};
    if (onFinished) onFinished();
}

} // namespace Core::AutoBattles::Units
