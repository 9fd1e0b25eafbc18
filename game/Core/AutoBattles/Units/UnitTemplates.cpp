/*
 * Stores build functions under template names; the objects are built later, when a template is
 * used. For a unit, RegisterUnit makes one animator controller from its Look, and Build then
 * assembles the object: a root with the MonoUnit, a scaled View child holding body, animator and
 * overlays, and unscaled marker children beside that View. When an attack reaches its hit, the
 * event goes from the animator to the handler on the View, which plays the action. Units share the
 * two effect records and one status list, which is read from the assets at the first build.
 */
#include "Core/AutoBattles/Units/UnitTemplates.h"

#include "Common/Animators/AnimatorProvider.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitAnimationCallbacksComponent.h"
#include "Infrastructure/AssetProvider.h"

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

// The values that set one fighter apart. Sprite is kept as a bare pointer, so its text must
// outlive the template; the callers here pass string literals. Facing comes last so that enemies
// can leave it out and get -1.
struct Look {
    const char* Sprite;
    float Size;
    // Seconds of the attack and the share of it at which the hit lands.
    float AttackTime;
    // A share and not seconds: the brute's 0.6 of a 0.8 second attack lands at 0.48 seconds.
    float HitAt;
    // The side the unit faces, +1 right (the hero) or -1 left (its enemies): attackers stand
    // there and shots leave from there.
    float Facing = -1;
};

// One controller serves every unit of a template, so it is handed out as const and must hold
// nothing that belongs to a single unit.
std::shared_ptr<const engine::animation::AnimatorController> MakeController(const Look& look) {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    controller->States = {
        {"Idle", 1.0F, true, 1, {}},
        {"Run", 0.5F, true, 1, {}},
        {"Hit", 0.3F, false, 1, {}},
        {"Die", 0.5F, false, 1, {}},
        {"Attack", look.AttackTime, false, 1, {{look.HitAt, PlayActionEventName}}},
    };
    // Attack and Hit lead back to Idle by themselves. Run and Die have no transition here, so
    // leaving either has to be asked for from outside the controller.
    controller->Transitions = {{"Attack", "Idle", ""}, {"Hit", "Idle", ""}};
    controller->DefaultState = "Idle";
    return controller;
}

// Adds an empty child that only marks a spot, given in the root's own space.
Transform& Dummy(SceneObject& root, const char* name, glm::vec3 position) {
    auto& object = root.CreateChild(name);
    object.GetTransform().SetLocalPosition(position);
    return object.GetTransform();
}

// Every fighter bursts the same way when hit and puffs away when it dies.
std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData> HitEffect() {
    // Made on the first call and then shared by every unit; being const, it can't be changed
    // through one unit for all the others.
    static const auto data = std::make_shared<const Common::Ecs::Effects::SpawnEffectData>(
        Common::Ecs::Effects::SpawnEffectData{HitEffectTemplateName, 0.35F});
    return data;
}

std::shared_ptr<const Common::Ecs::Effects::SpawnEffectData> DieEffect() {
    static const auto data = std::make_shared<const Common::Ecs::Effects::SpawnEffectData>(
        Common::Ecs::Effects::SpawnEffectData{DieEffectTemplateName, 0.6F});
    return data;
}

void RegisterEffect(engine::scene::TemplateRegistry& templates, const char* name, const char* sprite, float size) {
    // The lambda copies the sprite pointer and not the text, so callers must pass a string that
    // lives as long as the registry, such as a literal.
    templates.Register(name, [sprite, size](SceneObject& root) {
        auto& renderer = root.AddComponent<engine::scene::Renderer>();
        renderer.SpriteName = sprite;
        renderer.SortingLayer = "Default";
        // Over the fighters, which draw from order 0 up.
        renderer.SortingOrder = 100;
        root.GetTransform().SetLocalScale(glm::vec3(size));
    });
}

// The shipped statuses, read once when the first unit is built.
class StatusOverlays {
public:
    explicit StatusOverlays(Infrastructure::AssetProvider* assets) : _assets(assets) {}
    const std::vector<BattleStatusEffects::BattleStatusEffectConfigPtr>& Configs() {
        // Without an asset provider the list stays empty and units simply get no status overlays.
        if (!_loaded && _assets != nullptr) {
            for (auto& [name, config] : _assets->LoadAll<BattleStatusEffects::BattleStatusEffectConfig>("StatusEffects")) {
                // Entries without a config are dropped here, so AddStatusOverlays can use each
                // pointer unchecked.
                if (config) _configs.push_back(std::move(config));
            }
        }
        // Set even when nothing was found, so an empty result is kept and the folder is not read
        // again for each unit.
        _loaded = true;
        return _configs;
    }

private:
    Infrastructure::AssetProvider* _assets;
    bool _loaded = false;
    std::vector<BattleStatusEffects::BattleStatusEffectConfigPtr> _configs;
};

// One overlay a status: its icon small over the body, off until the unit has the status.
void AddStatusOverlays(MonoUnit& unit, SceneObject& view, StatusOverlays& overlays) {
    for (const auto& config : overlays.Configs()) {
        auto& overlay = view.CreateChild("Status_" + config->Id);
        // Both offset and scale are local to the View and grow with the unit: on the hero, of size
        // 1.2, the icon sits 0.42 to the right and up and is scaled to 0.42.
        overlay.GetTransform().SetLocalPosition({0.35F, 0.35F, 0});
        overlay.GetTransform().SetLocalScale(glm::vec3(0.35F));
        auto& sprite = overlay.AddComponent<engine::scene::Renderer>();
        sprite.SpriteName = config->Icon;
        sprite.SortingLayer = "Default";
        overlay.SetActive(false);
        // The config is stored beside its overlay so that the unit can find the right one for a
        // status.
        unit.StatusEffectViews.push_back({config, engine::scene::ObjectHandle(overlay)});
    }
}

void Build(SceneObject& root, const Look& look, engine::core::RoutineRunner& routines,
           const std::shared_ptr<const engine::animation::AnimatorController>& controller, StatusOverlays& overlays) {
    auto& unit = root.AddComponent<MonoUnit>(routines);
    auto& view = root.CreateChild("View");
    // Only the View is scaled. The root keeps its scale, so the markers below have to multiply
    // their offsets by the size themselves.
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
        // Other events are ignored. The name is the same constant that MakeController puts on the
        // attack state, and the two must stay equal or no hit would ever land.
        if (event.Name == PlayActionEventName) handler.PlayAction();
    });
    auto& callbacks = root.AddComponent<UnitAnimationCallbacksComponent>();
    // Puts the handler within reach from the root, so code that holds the unit need not search the
    // View for it.
    callbacks.Handler = Handle<UnitAnimationEventHandler>(&handler);

    // Marker offsets are shares of the unit's size. For the hero's 1.2 the health bar sits at 0.9
    // and the status icons above it at 1.14.
    const float h = look.Size;
    unit.ViewDummy = Handle<Transform>(&view.GetTransform());
    unit.HealthBarDummy = Handle<Transform>(&Dummy(root, "HealthBarDummy", {0, h * 0.75F, 0}));
    unit.UIStatusEffectsDummy = Handle<Transform>(&Dummy(root, "UIStatusEffectsDummy", {0, h * 0.95F, 0}));
    unit.CenterPointDummy = Handle<Transform>(&Dummy(root, "CenterPointDummy", {0, 0, 0}));
    unit.FlyTextDummy = Handle<Transform>(&Dummy(root, "FlyTextDummy", {0, h * 0.6F, 0}));
    // Facing gives the side: the hero's attackers stand at x = 0.96, while the slime's, with size
    // 0.9, stand at x = -0.72.
    unit.EnemyMeleeAttackDummy = Handle<Transform>(&Dummy(root, "EnemyMeleeAttackDummy", {look.Facing * h * 0.8F, 0, 0}));
    unit.UnderUnitEffectDummy = Handle<Transform>(&Dummy(root, "UnderUnitEffectDummy", {0, -h * 0.5F, 0}));
    unit.AboveUnitEffectDummy = Handle<Transform>(&Dummy(root, "AboveUnitEffectDummy", {0, h * 0.7F, 0}));
    unit.SetSpawnProjectileDummy(&Dummy(root, "SpawnProjectileDummy", {look.Facing * h * 0.4F, h * 0.1F, 0}));
    unit.AnimatorProvider = Handle<Common::Animators::AnimatorProvider>(&provider);
    unit.Renderer = Handle<engine::scene::Renderer>(&body);
    unit.HitEffectData = HitEffect();
    unit.DieEffectData = DieEffect();

    auto& shield = view.CreateChild("Shield");
    auto& shieldSprite = shield.AddComponent<engine::scene::Renderer>();
    shieldSprite.SpriteName = "unit_shield";
    shieldSprite.SortingLayer = "Default";
    // The shield starts both transparent and inactive, so showing it takes two changes: activating
    // the object and raising its alpha.
    shieldSprite.Color.a = 0;
    shield.SetActive(false);
    unit.ShieldGO = engine::scene::ObjectHandle(shield);
    unit.ShieldSpriteRenderer = Handle<engine::scene::Renderer>(&shieldSprite);
    AddStatusOverlays(unit, view, overlays);
}

void RegisterUnit(engine::scene::TemplateRegistry& templates, engine::core::RoutineRunner& routines, const char* name,
                  const Look& look, const std::shared_ptr<StatusOverlays>& overlays) {
    auto controller = MakeController(look);
    // The look is copied because callers pass a temporary. The routine runner is held by reference
    // and must outlive the registered templates.
    templates.Register(name, [&routines, look, controller, overlays](SceneObject& root) {
        Build(root, look, routines, controller, *overlays);
    });
}

} // namespace

void RegisterUnitTemplates(engine::di::Container& container) {
    auto& templates = container.Resolve<engine::scene::TemplateRegistry>();
    auto& routines = container.Resolve<engine::core::RoutineRunner>();
    // One list for all the unit templates, kept alive by their lambdas. The provider inside is a
    // raw pointer used at the first build, so it must still exist then.
    const auto overlays = std::make_shared<StatusOverlays>(container.TryResolve<Infrastructure::AssetProvider>());
    // The hero is the only unit here that passes a Facing, 1; the rest keep the default and look
    // left.
    RegisterUnit(templates, routines, HeroTemplateName, {"unit_hero", 1.2F, 0.6F, 0.5F, 1}, overlays);
    RegisterUnit(templates, routines, SlimeTemplateName, {"unit_slime", 0.9F, 0.6F, 0.5F}, overlays);
    RegisterUnit(templates, routines, ArcherTemplateName, {"unit_archer", 1.0F, 0.6F, 0.6F}, overlays);
    RegisterUnit(templates, routines, BruteTemplateName, {"unit_brute", 1.6F, 0.8F, 0.6F}, overlays);
    RegisterUnit(templates, routines, ToadTemplateName, {"unit_toad", 0.9F, 0.6F, 0.5F}, overlays);
    templates.Register(ArrowTemplateName, [](SceneObject& root) {
        auto& renderer = root.AddComponent<engine::scene::Renderer>();
        renderer.SpriteName = "effect_arrow";
        renderer.SortingLayer = "Default";
        root.GetTransform().SetLocalScale(glm::vec3(0.5F));
    });
    RegisterEffect(templates, HitEffectTemplateName, "effect_hit", 0.7F);
    RegisterEffect(templates, DieEffectTemplateName, "effect_die", 1.0F);
    RegisterUnit(templates, routines, FairyTemplateName, {"unit_fairy", 0.9F, 0.6F, 0.6F}, overlays);
    RegisterEffect(templates, LifestealEffectTemplateName, "effect_lifesteal", 0.5F);
}

} // namespace Core::AutoBattles::Units
