/*
 * Creates the fixed points of a run in code and stores pointers and handles to them in the scene
 * data, where other code can find them. Everything hangs under two roots, one for the battle and
 * one for the board, and child positions are local to their parent. Slots get a separate spawn
 * child, so that what appears there follows the slot when it moves.
 */
#include "Core/CoreSceneAnchors.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/AutoBattles/Units/MonoUnitBattleSlot.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Quadrels/QuadrelTemplates.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Core {

namespace {

using engine::scene::Handle;
using engine::scene::SceneObject;
using engine::scene::Transform;

// The layout formula accepts more slots: a fifth enemy would land at x 5, z 0.5 with order 6.
constexpr int EnemySlotCount = 4;
constexpr int FigureSlotCount = 3;

SceneObject& Point(SceneObject& parent, const std::string& name, glm::vec3 position) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

Core::AutoBattles::Units::MonoUnitBattleSlot& UnitSlot(SceneObject& parent, const std::string& name, glm::vec3 position,
                                                      int orderInLayer) {
    auto& object = Point(parent, name, position);
    auto& spawn = Point(object, "SpawnPoint", {0, 0, 0});
    auto& slot = object.AddComponent<Core::AutoBattles::Units::MonoUnitBattleSlot>();
    slot.SetSpawnPoint(&spawn.GetTransform());
    slot.OrderInLayer = orderInLayer;
    return slot;
}

} // namespace

// Call it once per scene data: the lists are appended to and not cleared, so a second call would
// leave eight enemy slots and six figure slots.
void BuildCoreSceneAnchors(engine::scene::Scene& scene, Common::Ecs::Shared::CoreSceneData& sceneData) {
    auto& battlefield = scene.CreateObject(BattlefieldRootName);
    sceneData.SpawnCharacterPointRef = &UnitSlot(battlefield, "CharacterSlot", {-3, 0, 0}, 10);
    // Integer division picks x and the remainder picks z: slots 0 to 3 land at (2, 0.5), (2,
    // -0.5), (3.5, 0.5) and (3.5, -0.5), with orders 10, 9, 8 and 7.
    for (int i = 0; i < EnemySlotCount; ++i) {
        // Two rows of two, the front row drawn over the back one.
        const glm::vec3 position{2.0F + 1.5F * static_cast<float>(i / 2), 0, i % 2 == 0 ? 0.5F : -0.5F};
        sceneData.SpawnUnitPointsList.push_back(
            &UnitSlot(battlefield, "EnemySlot" + std::to_string(i), position, 10 - i));
    }
    sceneData.RunCharacterPointRef = Handle<Transform>(&Point(battlefield, "RunCharacterPoint", {-3, 0, 0}).GetTransform());
    sceneData.BattleRewardPointRef = Handle<Transform>(&Point(battlefield, "BattleRewardPoint", {2.5F, 1, 0}).GetTransform());
    sceneData.SpawnParallaxPointRef = Handle<Transform>(&Point(battlefield, "ParallaxPoint", {0, 0, 5}).GetTransform());

    auto& board = scene.CreateObject(QuadrelBoardRootName);
    // Moves the whole board away from the battlefield, so the points below are offsets from z -20.
    board.GetTransform().SetLocalPosition({0, 0, -20});
    sceneData.SpawnQuadrelFieldPointRef = Handle<Transform>(&Point(board, "FieldPoint", {0, 0, 0}).GetTransform());
    for (int i = 0; i < FigureSlotCount; ++i) {
        // The slots stand at x -3, 0 and 3.
        auto& object = Point(board, "FigureSlot" + std::to_string(i), {-3.0F + 3.0F * static_cast<float>(i), 0, -6});
        auto& spawn = Point(object, "SpawnPoint", {0, 0, 0});
        auto& slot = object.AddComponent<Core::Quadrels::MonoQuadrelFigureSlot>();
        slot.SetSpawnPoint(&spawn.GetTransform());
        Core::Quadrels::BuildFigureSlotTouchArea(object);
        sceneData.FigureSlotsList.push_back(&slot);
    }
    sceneData.QuadrelFigureCounterPointRef =
        Handle<Transform>(&Point(board, "FigureCounterPoint", {-4, 0, 5.05F}).GetTransform());
    sceneData.QuadrelPlayerLevelBarPointRef =
        Handle<Transform>(&Point(board, "PlayerLevelBarPoint", {0, 0, 5.4F}).GetTransform());
}

} // namespace Core
