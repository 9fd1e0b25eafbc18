/*
 * Reads tutorial settings through the storage code and checks the values, the kinds of step and
 * the gaps that come out. One test loads the shipped asset through the asset provider; the other
 * reads a small JSON text with a step kind of its own, so that reading by kind name is checked
 * without real tutorial logic.
 */
#include "Common/Tutorials/TutorialSettings.h"

#include "TutorialTestSteps.h"

#include "Common/Configs/GameSettings.h"
#include "Core/Tutorials/PlaceFigureTutorialSteps.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

using Common::Tutorials::NavigationPanelType;
using Common::Tutorials::TutorialSettings;

// Read back from tuning, a step kind only names itself.
class NamedStepData final : public Common::Tutorials::TutorialStepData {
public:
    std::string Target;
    // These tests only read data and never run a step, so there is no logic to make.
    std::unique_ptr<Common::Tutorials::TutorialStep> CreateLogic(engine::di::Container&) const override {
        return nullptr;
    }
    // Ties the JSON key "Target" to the member; the reader passes in its visitor as v.
    template <class V>
    void Fields(V& v) {
        v("Target", Target);
    }
};

TEST(TutorialSettings, ShippedAssetHoldsTheDefaults) {
    engine::storage::Resources resources(TB_RESOURCES_DIR);
    Infrastructure::AssetProvider assets(resources);
    const auto& shipped = assets.Settings().TutorialSettings.Get();
    ASSERT_NE(shipped, nullptr);
    const TutorialSettings defaults;
    // Only this value is compared with a default object. The others are written out, so a change
    // to the shipped tuning has to be made here too.
    EXPECT_EQ(shipped->IsDebugging, defaults.IsDebugging);
    EXPECT_EQ(shipped->TutorialCanvasSortingOrder, 2);
    EXPECT_FLOAT_EQ(shipped->ShowAutoBattleButtonTutorialViewDelay, 3);
    EXPECT_EQ(shipped->TalentTabUnlockNavigationPanelType, NavigationPanelType::Adventure);
    EXPECT_EQ(shipped->ShopTabUnlockNavigationPanelType, NavigationPanelType::Adventure);
    EXPECT_EQ(shipped->EquipmentTabUnlockNavigationPanelType, NavigationPanelType::Adventure);
    EXPECT_EQ(shipped->FirstBuyTalentTutorialSequenceData, nullptr);
    EXPECT_EQ(shipped->TalentTabUnlockCondition, nullptr);
    // The run's first board: pick a figure up, then place it.
    const auto& placeFigure = shipped->FirstPlaceFigureToFieldTutorialSequenceData;
    ASSERT_NE(placeFigure, nullptr);
    ASSERT_EQ(placeFigure->Steps.size(), 2U);
    // The steps are held by their base type, so the cast proves the kind: any other kind would
    // give null.
    EXPECT_NE(dynamic_cast<const Core::Tutorials::PickUpFigure*>(placeFigure->Steps[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const Core::Tutorials::PlaceFigureToField*>(placeFigure->Steps[1].get()), nullptr);
    EXPECT_EQ(placeFigure->ForceCompleteCondition, nullptr);
    // Rows 3 and 4 but their two middle cells: the first figure completes both.
    EXPECT_EQ(shipped->StartCompletedCells.size(), 12U);
    EXPECT_EQ(shipped->FigurePrefab, "Quadrels/Figures/Square2");
}

TEST(TutorialSettings, SequenceStepsReadByKindNameAndAMissingEntryStaysAGap) {
    // The kind must be registered under the name used in "$type" before the text is read, or the
    // reader could not tell which class to build.
    engine::storage::TypeRegistry::Register<Common::Tutorials::TutorialStepData, NamedStepData>("NamedStepData");
    const auto json = nlohmann::json::parse(R"({
        "FirstEquipTutorialSequenceData": {
            "Steps": [{"$type": "NamedStepData", "Target": "EquipButton"}, null],
            "ForceCompleteCondition": null
        },
        "StartCompletedCells": [{"x": 1, "y": 2}]
    })");
    TutorialSettings settings;
    engine::storage::ReadContext ctx("TutorialSettings.json");
    engine::storage::ReadJson(json, settings, ctx);
    ASSERT_NE(settings.FirstEquipTutorialSequenceData, nullptr);
    const auto& steps = settings.FirstEquipTutorialSequenceData->Steps;
    // The null entry counts, so the steps around a gap keep their positions.
    ASSERT_EQ(steps.size(), 2U);
    const auto* named = dynamic_cast<const NamedStepData*>(steps[0].get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Target, "EquipButton");
    EXPECT_EQ(steps[1], nullptr);
    EXPECT_EQ(settings.FirstEquipTutorialSequenceData->ForceCompleteCondition, nullptr);
    ASSERT_EQ(settings.StartCompletedCells.size(), 1U);
    // x and y differ in the text, so a mix-up of the two would give 1 here.
    EXPECT_EQ(settings.StartCompletedCells[0].y, 2);
}

} // namespace
