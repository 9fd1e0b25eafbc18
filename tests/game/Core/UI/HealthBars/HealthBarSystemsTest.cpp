/*
 * Runs the health bar systems on a small world and checks the bars they drive. The factory creates
 * a bar entity and its view, and the unit refers to them through HealthBarHolder. Hits and heals
 * put an UpdateHealthBar flag on the unit, the value system then copies the hit points and shield
 * to the view, and the flag is removed at the end of the pass. Other systems show bars only during
 * the auto battle and drop the bar of a dying unit.
 */
#include "Core/UI/HealthBars/HealthBarSystems.h"

#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/HealthBars/HealthBarFactory.h"
#include "Core/UI/HealthBars/HealthBarTemplates.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace {

using namespace Core::UI::HealthBars;
using namespace Core::UI::HealthBars::Systems;
using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
namespace Stats = Core::AutoBattles::Stats;
namespace Units = Core::AutoBattles::Units;

// The battle's bundles, then the interface's bar members, then the destroy step, in the order of a
// pass of the run's update group.
struct HealthBarSystemsTest : testing::Test {
    testing_view::EcsSceneHarness h;
    engine::scene::SceneObject& holder = h.scene.CreateObject("HealthBars");
    Core::AutoBattles::AutoBattleConfig config;

    void SetUp() override {
        holder.AddComponent<engine::ui::Canvas>();
        RegisterHealthBarTemplates(h.templates);
        // The order of registration matters. Hits and heals raise the refresh flag first, bars of
        // dying units are removed next, and only then are values copied, so all of it takes effect
        // within one pass.
        h.AddSystem<UpdateHealthBarByWasDamageSystem>();
        h.AddSystem<UpdateHealthBarByWasHealSystem>();
        h.AddSystem<RemoveHealthBarHolderOnDieSystem>();
        h.AddSystem<SetValueHealthBarSystem>();
        h.AddSystem<CharacterHealthBarVisibilitySystem>();
        h.AddSystem<EnemyHealthBarVisibilitySystem>();
        // Has to come after the value system, which would otherwise never see the flag. It also
        // ends the flag's life in the pass that used it.
        h.systems->Add(std::make_shared<engine::ecs::DelHereSystem<UpdateHealthBar>>(*h.world));
        h.AddFeature<Common::Ecs::Destroy::DestroyFeature>();
    }

    // Makes a unit with just the components that the bar needs: a side, current and final hit
    // points. The side also picks the prefab, and the bar is made at once, before any pass.
    template <class TSide>
    Entity Unit(float current, float final) {
        const Entity unit = h.world->NewEntity();
        h.world->GetPool<TSide>().Add(unit);
        h.world->GetPool<Stats::CurrentHp>().Add(unit).Value = current;
        h.world->GetPool<Stats::FinalHp>().Add(unit).Value = final;
        const bool isCharacter = std::is_same_v<TSide, Units::Character>;
        HealthBarFactory::CreateHealthBar(EcsFactory::GetPackedEntity(unit, *h.world), h.templates,
                                          isCharacter ? config.CharacterHealthBarPrefab : config.EnemyHealthBarPrefab,
                                          &holder.GetTransform(), *h.world, nullptr);
        return unit;
    }
    // Follows the unit's holder to the bar entity and from there to the view. The unit must still
    // have its holder and the bar entity must be alive, so this is not for a unit that has lost
    // its bar.
    UIHealthBar* Bar(Entity unit) {
        const auto& bar = h.world->GetPool<HealthBarHolder>().Get(unit).Value;
        return EcsFactory::Get<HealthBar>(bar->Entity).Value.Get();
    }
    [[nodiscard]] static float HealthFill(const UIHealthBar& bar) {
        // Relies on the order of the template's children: the health fill is the fourth. Adding a
        // part before it shifts the index.
        return bar.GetObject().GetChildren()[3]->GetComponent<engine::ui::Image>()->FillAmount;
    }
    // The run's machine entering or leaving the battle phase.
    void SetState(bool isAutoBattle) {
        // The battle phase is represented by an entity that carries AutoBattleState. Entering
        // creates it and leaving deletes it, so false may only follow true.
        auto& states = h.world->GetPool<Core::CoreStateMachines::AutoBattleState>();
        if (isAutoBattle) {
            machine = h.world->NewEntity();
            states.Add(machine);
        } else {
            h.world->DelEntity(machine);
        }
    }
    Entity machine = 0;
};

TEST_F(HealthBarSystemsTest, ABarIsMadeUnderTheHolderAndShowsItsUnitInThatPass) {
    const Entity enemy = Unit<Units::Enemy>(30, 120);
    // Unit() never adds this flag itself, so it comes from the factory and makes the first pass
    // fill the new bar.
    ASSERT_TRUE(h.world->GetPool<UpdateHealthBar>().Has(enemy));
    UIHealthBar* bar = Bar(enemy);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetObject().GetParent(), &holder);
    EXPECT_FALSE(bar->WasInit);

    h.Pass();
    EXPECT_TRUE(bar->WasInit);
    EXPECT_FLOAT_EQ(bar->MaxHp(), 120);
    // 30 of 120 hit points is a quarter.
    EXPECT_FLOAT_EQ(HealthFill(*bar), 0.25F);
    EXPECT_FALSE(h.world->GetPool<UpdateHealthBar>().Has(enemy)) << "the flag lives one pass";

    // Values change without a flag: the bar keeps what it showed until a hit, a heal or the
    // battle flags the unit.
    h.world->GetPool<Stats::CurrentHp>().Get(enemy).Value = 60;
    h.Pass();
    EXPECT_FLOAT_EQ(HealthFill(*bar), 0.25F);
    // The heal marker is what makes the bar read the changed value: 60 of 120 now shows as a half.
    h.world->GetPool<Core::AutoBattles::Heals::WasHealAdded>().Add(enemy);
    h.Pass();
    EXPECT_FLOAT_EQ(HealthFill(*bar), 0.5F);
    // Taken off by hand, so that the next refresh can only come from the damage marker.
    h.world->GetPool<Core::AutoBattles::Heals::WasHealAdded>().Del(enemy);

    h.world->GetPool<Stats::CurrentHp>().Get(enemy).Value = 12;
    h.world->GetPool<Stats::Shield>().Add(enemy).Value = 24;
    h.world->GetPool<Core::AutoBattles::Damages::WasDamage>().Add(enemy);
    h.Pass();
    // 12 of 120 is 0.1. The shield of 24 is reported separately and does not lengthen the health
    // fill.
    EXPECT_FLOAT_EQ(HealthFill(*bar), 0.1F);
    EXPECT_FLOAT_EQ(bar->ShieldValue(), 24);
}

TEST_F(HealthBarSystemsTest, BarsShowOnlyDuringTheAutoBattle) {
    const Entity character = Unit<Units::Character>(100, 100);
    const Entity enemies[] = {Unit<Units::Enemy>(50, 50), Unit<Units::Enemy>(50, 50)};
    // Counts the active bars of both sides, because characters and enemies are handled by separate
    // visibility systems.
    const auto shown = [&] {
        int count = Bar(character)->GetObject().IsActiveSelf() ? 1 : 0;
        for (const Entity enemy : enemies) count += Bar(enemy)->GetObject().IsActiveSelf() ? 1 : 0;
        return count;
    };
    h.Pass();
    EXPECT_EQ(shown(), 0) << "waiting for the start button";
    SetState(true);
    h.Pass();
    EXPECT_EQ(shown(), 3);
    SetState(false);
    h.Pass();
    EXPECT_EQ(shown(), 0) << "on the board";
}

TEST_F(HealthBarSystemsTest, ADyingUnitLosesItsBarInThatPass) {
    const Entity enemy = Unit<Units::Enemy>(50, 50);
    const Entity other = Unit<Units::Enemy>(50, 50);
    SetState(true);
    h.Pass();
    // The reference is copied and the handle taken while the bar exists, because after the pass
    // the holder that leads to them is gone.
    const auto barReference = h.world->GetPool<HealthBarHolder>().Get(enemy).Value;
    const engine::scene::ObjectHandle view(&Bar(enemy)->GetObject());

    // Dying in the pass of the killing hit, which also flags a refresh.
    h.world->GetPool<Stats::CurrentHp>().Get(enemy).Value = 0;
    // The unit gets a refresh flag and loses its holder in the same pass, so the value system must
    // cope with a flagged unit that has no bar.
    h.world->GetPool<Core::AutoBattles::Damages::WasDamage>().Add(enemy);
    h.world->GetPool<Core::AutoBattles::Damages::IsDie>().Add(enemy);
    h.Pass();
    EXPECT_FALSE(h.world->GetPool<HealthBarHolder>().Has(enemy));
    // The removal must reach all three parts: the unit's holder, the bar entity and the scene
    // object of the view.
    EXPECT_FALSE(EcsFactory::IsValid(barReference));
    EXPECT_EQ(view.Get(), nullptr);
    ASSERT_TRUE(h.world->GetPool<HealthBarHolder>().Has(other));
    EXPECT_NE(Bar(other), nullptr);
    // A further pass shows that the systems go on working for the survivor after the other bar has
    // been destroyed.
    h.Pass();
    EXPECT_TRUE(Bar(other)->GetObject().IsActiveSelf());
}

TEST_F(HealthBarSystemsTest, AUnitsBarFollowsItsViewsPointAndATemplateWithoutABarIsRefused) {
    auto& unitObject = h.scene.CreateObject("Unit");
    auto& monoUnit = unitObject.AddComponent<Units::MonoUnit>();
    auto& dummy = unitObject.CreateChild("HealthBarDummy");
    monoUnit.HealthBarDummy = engine::scene::Handle<engine::scene::Transform>(&dummy.GetTransform());
    const Entity unit = h.world->NewEntity();
    // The factory finds the point to follow through this holder, so it must be on the unit before
    // the bar is created. Units made by Unit() have none and still get a bar.
    h.world->GetPool<Units::MonoUnitHolder>().Add(unit).Value = engine::scene::Handle<Units::MonoUnit>(&monoUnit);
    const auto packed = EcsFactory::GetPackedEntity(unit, *h.world);
    HealthBarFactory::CreateHealthBar(packed, h.templates, EnemyHealthBarTemplate, &holder.GetTransform(), *h.world,
                                      nullptr);
    EXPECT_EQ(Bar(unit)->GetFollowToPointTransform()->FollowPoint(), &dummy.GetTransform());

    // A template that builds an empty object instantiates without trouble, so the refusal comes
    // from the factory missing the bar component.
    h.templates.Register("Plain", [](engine::scene::SceneObject&) {});
    EXPECT_THROW(HealthBarFactory::CreateHealthBar(packed, h.templates, "Plain", &holder.GetTransform(), *h.world,
                                                   nullptr),
                 std::logic_error);
}

} // namespace
