/*
 * Builds every fighter template in an empty scene and checks that the parts the battle relies on
 * are in place. A container is filled by hand with the few services needed, the templates are
 * registered through it, and each one is then instantiated by name. The shipped sprite table and
 * status configs are read from the resources folder, so the expected pictures and overlays follow
 * the data and are not repeated here.
 */
#include "Core/AutoBattles/Units/UnitTemplates.h"

#include "Common/Animators/AnimatorProvider.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/storage/Resources.h"

#include "engine/animation/Animator.h"
#include "engine/core/RoutineRunner.h"
#include "engine/di/Container.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

using namespace Core::AutoBattles::Units;

// Every fighter has every point, the animator states the battle plays, an action event in its attack,
// an overlay for each shipped status, off at first, and pictures the sprite table names.
TEST(UnitTemplates, EachFighterHasItsPointsStatesAndPicturesFromTheSpriteTable) {
    std::ifstream in(std::filesystem::path(TB_RESOURCES_DIR) / "Sprites" / "SpriteGlyphs.json");
    // Parsing throws when the file is missing or malformed, so the test cannot go on with an empty
    // table.
    const auto table = nlohmann::json::parse(in);
    // Declared before the container that refers to them, the runner and the registry are destroyed
    // after it.
    engine::core::RoutineRunner routines;
    engine::scene::TemplateRegistry templates;
    engine::di::Container container;
    container.BindInstance(routines);
    container.BindInstance(templates);
    // Unlike the two instances above, the resources are handed over, and the container owns them
    // from here on.
    container.BindInstance(std::make_unique<engine::storage::Resources>(TB_RESOURCES_DIR));
    container.Bind<Infrastructure::AssetProvider>();
    RegisterUnitTemplates(container);
    // The configs found in this folder set how many overlays each fighter must carry.
    const auto statuses =
        container.Resolve<Infrastructure::AssetProvider>().LoadAll<Core::AutoBattles::BattleStatusEffects::BattleStatusEffectConfig>(
            "StatusEffects");
    engine::scene::Scene scene("Battle");
    for (const char* name : {HeroTemplateName, SlimeTemplateName, ArcherTemplateName, BruteTemplateName, ToadTemplateName}) {
        SCOPED_TRACE(name);
        auto& root = templates.Instantiate(name, scene);
        auto* unit = root.GetComponent<MonoUnit>();
        ASSERT_NE(unit, nullptr);
        // Pointers to the members let one loop check references that have no common list in the
        // unit.
        for (const auto* dummy : {&unit->ViewDummy, &unit->HealthBarDummy, &unit->UIStatusEffectsDummy, &unit->CenterPointDummy,
                                  &unit->FlyTextDummy, &unit->EnemyMeleeAttackDummy, &unit->UnderUnitEffectDummy,
                                  &unit->AboveUnitEffectDummy}) {
            EXPECT_NE(dummy->Get(), nullptr);
        }
        // This accessor returns a reference, so there is no null to test. Comparing addresses
        // shows that the fighter has a point of its own and does not use its root transform.
        EXPECT_NE(&unit->SpawnProjectileDummy(), &unit->GetTransform());
        // The hero faces right and its enemies left: a melee attacker stands in front of its
        // target, and shots leave from the front.
        const float front = std::string_view(name) == HeroTemplateName ? 1.0F : -1.0F;
        // The sign folds both directions into one check: an enemy's point at x = -1.2 gives -1 *
        // -1.2 = 1.2, which passes, while the same point on the hero would fail.
        EXPECT_GT(front * unit->EnemyMeleeAttackDummy->GetLocalPosition().x, 0);
        EXPECT_GT(front * unit->SpawnProjectileDummy().GetLocalPosition().x, 0);
        ASSERT_NE(unit->AnimatorProvider.Get(), nullptr);
        const auto* animator = unit->ViewDummy->GetObject().GetComponent<engine::animation::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : {"Idle", "Run", "Hit", "Die", "Attack"}) EXPECT_TRUE(animator->HasState(state)) << state;
        // The lookup result is used without a null check, as the loop above has just tested for
        // this state.
        const auto* attack = animator->GetController()->FindState("Attack");
        // Exactly one event is wanted, so one attack animation calls for its action once.
        ASSERT_EQ(attack->Events.size(), 1U);
        EXPECT_EQ(attack->Events.front().Name, PlayActionEventName);
        ASSERT_EQ(unit->StatusEffectViews.size(), statuses.size());
        for (const auto& overlay : unit->StatusEffectViews) {
            ASSERT_NE(overlay.View.Get(), nullptr);
            // The overlay's own switch is read, so a parent that happens to be off cannot hide an
            // overlay left on.
            EXPECT_FALSE(overlay.View->IsActiveSelf()) << overlay.Config->Id;
        }
        for (const auto* renderer : root.GetComponentsInChildren<engine::scene::Renderer>(true)) {
            EXPECT_TRUE(table["Glyphs"].contains(renderer->SpriteName)) << renderer->SpriteName;
        }
    }
    // The arrow is not a unit and has no points or states to check, only its picture.
    auto& arrow = templates.Instantiate(ArrowTemplateName, scene);
    EXPECT_TRUE(table["Glyphs"].contains(arrow.GetComponent<engine::scene::Renderer>()->SpriteName));
}

} // namespace
