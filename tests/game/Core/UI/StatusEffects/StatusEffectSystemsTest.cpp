/*
 * Drives the status effect UI systems over a small ECS world and reads back the row of cells they
 * draw for one unit. The fixture makes a unit with an empty status map and a row view bound to it;
 * the tests add or remove statuses, call h.Pass() to run the systems, then compare Shown() with
 * the expected cells. The map refers to statuses that are entities of their own, so the tests
 * cover both a status that has left the map and one whose entity alone is gone.
 */
#include "Core/UI/StatusEffects/StatusEffectSystems.h"

#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/UI/StatusEffects/StatusEffectTemplates.h"
#include "Core/UI/StatusEffects/UIStatusEffectsFactory.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::UI::StatusEffects;
using namespace Core::AutoBattles::BattleStatusEffects;
using Common::Ecs::EcsFactory;
using engine::ecs::Entity;

struct StatusEffectSystemsTest : testing::Test {
    testing_view::EcsSceneHarness h;
    // Members initialise in declaration order, so h has to stand above holder, which is created in
    // h.scene.
    engine::scene::SceneObject& holder = h.scene.CreateObject("StatusEffects");
    Core::AutoBattles::AutoBattleConfig config;
    Entity unit = 0;

    void SetUp() override {
        holder.AddComponent<engine::ui::Canvas>();
        RegisterStatusEffectTemplates(h.templates);
        h.AddSystem<Systems::RemoveUIStatusEffectsHolderOnDieSystem>();
        h.AddSystem<Systems::UIStatusEffectsSystem>();
        // Added after both UI systems. The dying unit's test relies on a single pass both taking
        // the row from the unit and destroying its view.
        h.AddFeature<Common::Ecs::Destroy::DestroyFeature>();
        unit = h.world->NewEntity();
        h.world->GetPool<StatusEffects>().Add(unit);
        // Makes the row under holder and ties it to the unit by a packed reference; Row() finds it
        // again through the unit's UIStatusEffectsHolder.
        UIStatusEffectsFactory::CreateUIStatusEffects(h.templates, config.UIStatusEffectsPrefab, &holder.GetTransform(),
                                                      EcsFactory::GetPackedEntity(unit, *h.world), *h.world, nullptr);
    }

    static BattleStatusEffectConfigPtr Config(const std::string& id, const std::string& icon) {
        auto config = std::make_shared<BattleStatusEffectConfig>();
        config->Id = id;
        config->Icon = icon;
        return config;
    }
    // A status of the unit with stacks of the given remaining turns.
    Entity AddStatus(const std::string& id, std::vector<int> durations, const std::string& icon = "sparkle") {
        const Entity status = h.world->NewEntity();
        h.world->GetPool<BattleStatusEffect>().Add(status).Value = Config(id, icon);
        h.world->GetPool<StackDurations>().Add(status).Value = std::move(durations);
        // The map keeps a packed reference and not the bare entity, so a reader can tell when the
        // status has been deleted.
        Effects().Set(id, EcsFactory::GetPackedEntity(status, *h.world));
        return status;
    }
    // Needs the unit to have its StatusEffects component, so it must not be called once a test has
    // deleted that.
    StatusEffectMap& Effects() { return h.world->GetPool<StatusEffects>().Get(unit).Value; }
    // Goes from the unit's holder component to the row's entity and on to its view. This works
    // only while the unit still has its row.
    UIStatusEffects& Row() {
        const auto& row = h.world->GetPool<UIStatusEffectsHolder>().Get(unit).Value;
        return *EcsFactory::Get<UIStatusEffectsComponent>(row->Entity).Value.Get();
    }
    // Per made cell: "-" when off, else its icon and number ("" for a hidden part).
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& handle : Row().Cells()) {
            const Core::UI::UIStatusEffectCell* cell = handle.Get();
            // A destroyed cell and a switched-off one both read as "-", which is why the reuse
            // test compares cell addresses as well.
            if (cell == nullptr || !cell->GetObject().IsActiveSelf()) {
                shown.emplace_back("-");
                continue;
            }
            const bool hasIcon = cell->Icon()->GetObject().IsActiveSelf();
            const bool hasText = cell->Text()->GetObject().IsActiveSelf();
            // A full cell reads "perk_crit:2". One that is on with both parts hidden reads "",
            // which keeps it apart from "-".
            shown.push_back((hasIcon ? cell->Icon()->SpriteName : "") + (hasText ? ":" + cell->Text()->GetText() : ""));
        }
        return shown;
    }
};

TEST_F(StatusEffectSystemsTest, CellsGrowToTheMostStatusesAndAreReusedNeverDestroyed) {
    EXPECT_EQ(Row().GetObject().GetParent(), &holder);
    h.Pass();
    EXPECT_TRUE(Shown().empty()) << "no status, no cell";

    const Entity burn = AddStatus("burn", {2, 1}, "perk_crit");
    AddStatus("poison", {3}, "perk_lifesteal");
    const Entity shield = AddStatus("shield", {1, 1, 1}, "perk_defence");
    h.Pass();
    // burn has the stacks {2, 1}, which is two stacks and three turns, so it shows 2; poison has
    // one stack of three turns and shows 1.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"perk_crit:2", "perk_lifesteal:1", "perk_defence:3"}))
        << "the count is the stacks, not their turns";
    // Addresses of the three cells, compared at the end to prove that shrinking and refilling the
    // row kept the same objects.
    std::vector<const Core::UI::UIStatusEffectCell*> cells;
    for (const auto& cell : Row().Cells()) cells.push_back(cell.Get());

    Effects().Remove("shield");
    Effects().Remove("burn");
    h.world->DelEntity(burn);
    h.world->DelEntity(shield);
    h.Pass();
    // Cells are filled from the front without gaps, so poison moves up into the first one and the
    // two left over are switched off.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"perk_lifesteal:1", "-", "-"}));

    // The new id takes the slot burn, removed last, left: it enumerates first.
    AddStatus("stun", {1});
    h.Pass();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"sparkle:1", "perk_lifesteal:1", "-"}));
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Row().Cells()[i].Get(), cells[i]) << "cell " << i;
}

TEST_F(StatusEffectSystemsTest, AStatusWithoutAnIconKeepsItsPlaceEmpty) {
    AddStatus("hidden", {1, 1}, "");
    AddStatus("burn", {1}, "perk_crit");
    h.Pass();
    // Without an icon the number is hidden too, although the status has two stacks. The cell
    // itself stays on, so burn does not move up into first place.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "perk_crit:1"}));
}

TEST_F(StatusEffectSystemsTest, AStatusWhoseEntityIsGoneTakesNoCell) {
    const Entity gone = AddStatus("burn", {1}, "perk_crit");
    AddStatus("poison", {1, 1}, "perk_lifesteal");
    // The status went through the destroy step before the unit's map lost it.
    h.world->DelEntity(gone);
    h.Pass();
    // The map still lists burn, but its dead reference is skipped before a cell is given out, so
    // poison gets the first cell and no blank one precedes it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"perk_lifesteal:2"}));
}

TEST_F(StatusEffectSystemsTest, AUnitWithoutStatusesKeepsItsRowAndADyingUnitLosesIt) {
    AddStatus("burn", {1}, "perk_crit");
    h.Pass();
    // With the component gone, and not merely empty, the row is left as it was last drawn.
    h.world->GetPool<StatusEffects>().Del(unit);
    h.Pass();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"perk_crit:1"}));

    // Both handles are taken before the pass, because the unit loses its holder in it and Row()
    // could no longer find the view. One tracks the row's entity, the other its scene object.
    const auto rowReference = h.world->GetPool<UIStatusEffectsHolder>().Get(unit).Value;
    const engine::scene::ObjectHandle view(&Row().GetObject());
    h.world->GetPool<Core::AutoBattles::Damages::IsDie>().Add(unit);
    h.Pass();
    EXPECT_FALSE(h.world->GetPool<UIStatusEffectsHolder>().Has(unit));
    EXPECT_FALSE(EcsFactory::IsValid(rowReference));
    EXPECT_EQ(view.Get(), nullptr);
}

} // namespace
