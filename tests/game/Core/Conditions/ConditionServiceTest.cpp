/*
 * Checks which container a condition is evaluated in. The plain service is handed a container with
 * each call, while the project and scene services take none and use their own. A condition that
 * records its arguments shows what was passed through, and one that asks for a binding tells the
 * two containers apart.
 */
#include "Core/Conditions/ConditionService.h"

#include "Core/Conditions/ProjectConditionService.h"
#include "Core/Conditions/SceneConditionService.h"
#include "game/Core/Conditions/ConditionTesting.h"

#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Core::Conditions;
using ConditionTesting::RecordingCondition;
using ConditionTesting::SeesService;

struct SceneOnly {};

TEST(ConditionService, AMissingConditionPassesAndAPresentOneGetsTheCallersDataAndContainer) {
    engine::di::Container container;
    const ConditionService service;
    // A null condition passes even with null data, so nothing has to be evaluated.
    EXPECT_TRUE(service.CheckCondition(nullptr, nullptr, container));
    const CheckConditionData data{std::nullopt, std::nullopt, 1};
    const RecordingCondition no(false);
    EXPECT_FALSE(service.CheckCondition(&no, &data, container));
    EXPECT_EQ(no.Calls, 1);
    EXPECT_EQ(no.LastData, &data);
    EXPECT_EQ(no.LastContainer, &container);
}

TEST(ConditionService, TheProjectAndSceneServicesEachEvaluateInTheirOwnContainer) {
    engine::di::Container project;
    project.Bind<ConditionService>();
    project.BindInterfaceTo<IConditionService, ProjectConditionService>();
    // The child also sees the project's bindings but the project does not see the child's, so
    // SceneOnly, bound only in the child, reveals where an evaluation ran.
    auto scene = project.CreateChild();
    scene->Bind<SceneOnly>();
    scene->BindInterfaceTo<IConditionService, SceneConditionService>();

    const SeesService<SceneOnly> seesScene;
    auto& projectService = project.Resolve<IConditionService>();
    auto& sceneService = scene->Resolve<IConditionService>();
    EXPECT_FALSE(projectService.CheckCondition(&seesScene, nullptr));
    EXPECT_TRUE(sceneService.CheckCondition(&seesScene, nullptr));
    EXPECT_TRUE(projectService.CheckCondition(nullptr, nullptr));
    EXPECT_TRUE(sceneService.CheckCondition(nullptr, nullptr));
    // Both share the project's one stateless evaluator.
    EXPECT_TRUE(scene->HasBinding<ConditionService>());
}

} // namespace
