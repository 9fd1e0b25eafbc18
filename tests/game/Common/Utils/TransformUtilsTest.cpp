/*
 * Checks that PositionXZ returns a transform's world x and z, using a child of a moved and turned
 * parent.
 */
#include "Common/Utils/TransformUtils.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

TEST(TransformUtils, PositionXZIsTheWorldGroundPoint) {
    engine::scene::Scene scene{"Test"};
    auto& board = scene.CreateObject("Board");
    board.GetTransform().SetPosition({10, 5, 20});
    board.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0)));
    auto& cell = board.CreateChild("Cell");
    // In the world the cell is at x = 10, y = 5 + 7 = 12 and z = 20 - 1 = 19. The height is
    // dropped and z becomes the result's y.
    cell.GetTransform().SetLocalPosition({1, 7, 0});
    // Turned 90 degrees about y, local +x points to world -z.
    const glm::vec2 ground = Common::Utils::TransformUtils::PositionXZ(cell.GetTransform());
    EXPECT_NEAR(ground.x, 10, 1e-4F);
    EXPECT_NEAR(ground.y, 19, 1e-4F);
}

} // namespace
