#include "Core/AutoBattles/Units/UnitTemplates.h"

#include "Common/Animators/AnimatorProvider.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitAnimationCallbacksComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Container.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Core::AutoBattles::Units {

namespace {

using engine::scene::Handle;
using engine::scene::SceneObject;
using engine::scene::Transform;

struct Look {
    const char* Sprite;
    float Size;
    // Seconds of the attack and the share of it at which the hit lands.
    float AttackTime;
    float HitAt;
};

std::shared_ptr<const engine::animation::AnimatorController> MakeController(const Look& look) {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    controller->States = {
        {"Idle", 1.0F, true, 1, {}},
        {"Run", 0.5F, true, 1, {}},
        {"Hit", 0.3F, false, 1, {}},
        {"Die", 0.5F, false, 1, {}},
        {"Attack", look.AttackTime, false, 1, {{look.HitAt, PlayActionEventName}}},
    };
    controller->Transitions = {{"Attack", "Idle", ""}, {"Hit", "Idle", ""}};
    controller->DefaultState = "Idle";
    return controller;
}

Transform& Dummy(SceneObject& root, const char* name, glm::vec3 position) {
    auto& object = root.CreateChild(name);
    object.GetTransform().SetLocalPosition(position);
    return object.GetTransform();
}

void Build(SceneObject& root, const Look& look, engine::core::RoutineRunner& routines,
           const std::shared_ptr<const engine::animation::AnimatorController>& controller) {
    auto& unit = root.AddComponent<MonoUnit>(routines);
    auto& view = root.CreateChild("View");
    view.GetTransform().SetLocalScale(glm::vec3(look.Size));
    auto& body = view.AddComponent<engine::scene::Renderer>();
    body.SpriteName = look.Sprite;
    body.SortingLayer = "Default";
    body.SetMaterialColor(MonoUnit::TintColorProperty, glm::vec4(1.0F));
    body.SetMaterialColor(MonoUnit::DarkColorProperty, glm::vec4(0, 0, 0, 1));
    auto& animator = view.AddComponent<engine::animation::Animator>(controller);
    auto& provider = view.AddComponent<Common::Animators::DefaultAnimatorProvider>(&animator);
    auto& handler = view.AddComponent<UnitAnimationEventHandler>();
    // The handler outlives no part of its own object, so the raw capture is safe.
    (void)animator.OnEvent.Connect([&handler](const engine::animation::AnimationEvent& event) {
        if (event.Name == PlayActionEventName) handler.PlayAction();
    });
    auto& callbacks = root.AddComponent<UnitAnimationCallbacksComponent>();
    callbacks.Handler = Handle<UnitAnimationEventHandler>(&handler);

    const float h = look.Size;
    unit.ViewDummy = Handle<Transform>(&view.GetTransform());
    unit.HealthBarDummy = Handle<Transform>(&Dummy(root, "HealthBarDummy", {0, h * 0.75F, 0}));
    unit.UIStatusEffectsDummy = Handle<Transform>(&Dummy(root, "UIStatusEffectsDummy", {0, h * 0.95F, 0}));
    unit.CenterPointDummy = Handle<Transform>(&Dummy(root, "CenterPointDummy", {0, 0, 0}));
    unit.FlyTextDummy = Handle<Transform>(&Dummy(root, "FlyTextDummy", {0, h * 0.6F, 0}));
    unit.EnemyMeleeAttackDummy = Handle<Transform>(&Dummy(root, "EnemyMeleeAttackDummy", {-h * 0.8F, 0, 0}));
    unit.UnderUnitEffectDummy = Handle<Transform>(&Dummy(root, "UnderUnitEffectDummy", {0, -h * 0.5F, 0}));
    unit.AboveUnitEffectDummy = Handle<Transform>(&Dummy(root, "AboveUnitEffectDummy", {0, h * 0.7F, 0}));
    unit.SetSpawnProjectileDummy(&Dummy(root, "SpawnProjectileDummy", {h * 0.4F, h * 0.1F, 0}));
    unit.AnimatorProvider = Handle<Common::Animators::AnimatorProvider>(&provider);
    unit.Renderer = Handle<engine::scene::Renderer>(&body);

    auto& shield = view.CreateChild("Shield");
    auto& shieldSprite = shield.AddComponent<engine::scene::Renderer>();
    shieldSprite.SpriteName = "unit_shield";
    shieldSprite.SortingLayer = "Default";
    shieldSprite.Color.a = 0;
    shield.SetActive(false);
    unit.ShieldGO = engine::scene::ObjectHandle(shield);
    unit.ShieldSpriteRenderer = Handle<engine::scene::Renderer>(&shieldSprite);
}

void RegisterUnit(engine::scene::TemplateRegistry& templates, engine::core::RoutineRunner& routines, const char* name,
                  const Look& look) {
    auto controller = MakeController(look);
    templates.Register(name, [&routines, look, controller](SceneObject& root) { Build(root, look, routines, controller); });
}

} // namespace

void RegisterUnitTemplates(engine::di::Container& container) {
    auto& templates = container.Resolve<engine::scene::TemplateRegistry>();
    auto& routines = container.Resolve<engine::core::RoutineRunner>();
    RegisterUnit(templates, routines, HeroTemplateName, {"unit_hero", 1.2F, 0.6F, 0.5F});
    RegisterUnit(templates, routines, SlimeTemplateName, {"unit_slime", 0.9F, 0.6F, 0.5F});
    RegisterUnit(templates, routines, ArcherTemplateName, {"unit_archer", 1.0F, 0.6F, 0.6F});
    RegisterUnit(templates, routines, BruteTemplateName, {"unit_brute", 1.6F, 0.8F, 0.6F});
    templates.Register(ArrowTemplateName, [](SceneObject& root) {
        auto& renderer = root.AddComponent<engine::scene::Renderer>();
        renderer.SpriteName = "effect_arrow";
        renderer.SortingLayer = "Default";
        root.GetTransform().SetLocalScale(glm::vec3(0.5F));
    });
    RegisterUnit(templates, routines, FairyTemplateName, {"unit_fairy", 0.9F, 0.6F, 0.6F});
    templates.Register(LifestealEffectTemplateName, [](SceneObject& root) {
        auto& renderer = root.AddComponent<engine::scene::Renderer>();
        renderer.SpriteName = "effect_lifesteal";
        renderer.SortingLayer = "Default";
        root.GetTransform().SetLocalScale(glm::vec3(0.5F));
    });
}

} // namespace Core::AutoBattles::Units
