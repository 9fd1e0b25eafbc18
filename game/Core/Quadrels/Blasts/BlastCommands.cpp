/*
 * Registers a script command that plays a bomb or rocket the way a player would, by pressing,
 * dragging and releasing a scripted finger while the game runs frame by frame. It steers by
 * feedback: after a frame it reads where the figure is and moves the finger by part of the
 * remaining screen distance. The outcome is judged from the inventory, since using a figure costs
 * one item and a returned figure gives it back. Frames have to run between the finger's actions
 * for the game to react to them.
 */
#include "Core/Quadrels/Blasts/BlastCommands.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "Common/Utils/Helper.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastPanel.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"
#include "Infrastructure/CameraProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/app/Application.h"
#include "engine/app/SceneContext.h"
#include "engine/app/ScriptRunner.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>

namespace Core::Quadrels::SpecialFigures {
namespace {

using Common::Ecs::EcsFactory;

using Infrastructure::ActiveSceneContainer;
// The special figure that is being dragged, or null.
Common::Ecs::PackedEntityPtr HeldFigure(engine::ecs::World& world) {
    engine::ecs::Entity figure = 0;
    if (!EcsFactory::TryGetFirstEntity(world.Filter<SpecialFigure, IsMoving>().End(), figure)) return nullptr;
    return EcsFactory::GetPackedEntity(figure, world);
}

glm::vec2 ToScreen(const engine::scene::Camera& camera, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

} // namespace

void RegisterSpecialFigureCommands(engine::app::ScriptRunner& runner, engine::app::Application& application,
                                   engine::input::Input& input) {
    // Shared so that it lives as long as the command that captures it; successive calls use the
    // same finger. The runner, application and input are captured by reference and must outlive
    // the command.
    auto finger = std::make_shared<engine::input::ScriptedInputSource>(input);
    runner.AddCommand("special", [&runner, &application, &input, finger](std::span<const std::string> args) -> std::string {
        if (args.size() != 3 || (args[0] != "bomb" && args[0] != "rocket")) return "usage: special bomb|rocket ROW COL";
        int cell[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            double value = 0;
            const auto& text = args[static_cast<std::size_t>(i) + 1];
            // The range is wider than a board on purpose: a cell off the grid is a valid target
            // for trying out a return. A fraction such as 2.5 is refused by the floor test.
            if (engine::app::ParseScriptNumber(text, -100, 100, value) != engine::app::ScriptNumber::Ok ||
                value != std::floor(value)) {
                return "special: not a whole number in -100..100: " + text;
            }
            cell[i] = static_cast<int>(value);
        }
        if (input.TouchCount() > 0 || input.HasPendingTouch(finger->FingerId())) return "special: the finger is down already";
        auto* scene = ActiveSceneContainer(application);
        auto* field = scene != nullptr ? scene->TryResolve<QuadrelFieldProvider>() : nullptr;
        auto* panels = scene != nullptr ? scene->TryResolve<SpecialFiguresPanelService>() : nullptr;
        // A null scene leaves both field and panels null, so this return also guards the uses of
        // scene below.
        if (field == nullptr || field->GetFieldCells() == nullptr || panels == nullptr) return "special: no board";
        auto* panel = panels->Panel();
        auto* button = panel == nullptr ? nullptr : args[0] == "bomb" ? panel->BombPanel() : panel->RocketPanel();
        const auto* rect = button != nullptr ? button->GetObject().GetComponent<engine::ui::RectTransform>() : nullptr;
        const auto* camera = scene->Resolve<Infrastructure::CameraProvider>().MainCamera();
        if (rect == nullptr || camera == nullptr || !button->ItemConfig()) return "special: no panel";
        auto& world = scene->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        auto& inventory = scene->Resolve<Inventories::InventoryService>();
        const std::string item = button->ItemConfig()->Id;
        // Taken before the press, because the item may be spent as soon as the figure appears.
        const double before = inventory.GetItemCount(item);
        // Outcomes go straight to the runner's output and the command returns an empty string,
        // whereas refusals are returned as text.
        const auto report = [&runner](const char* result) {
            runner.Out() << "special: " << result << '\n';
            runner.Out().flush();
            return std::string();
        };

        // Whether the press spent an item, also when the figure came back in the same pass.
        bool spent = false;
        // Must be connected before the finger goes down. If the item is spent and given back
        // within one frame, the count looks unchanged and no figure is held, so the negative
        // change is the remaining trace. The connection ends with this call, as do the locals it
        // refers to.
        const engine::core::ScopedConnection spending = inventory.OnInventoryChanged.Connect(
            [&spent, &item](const std::string& itemId, double delta) { spent = spent || (itemId == item && delta < 0); });
        glm::vec2 at = rect->GetPosition();
        finger->Down(at);
        runner.RunFrames(1);
        const auto figure = HeldFigure(world);
        if (figure == nullptr) {
            finger->Up();
            runner.RunFrames(2);
            // No figure is held after the press: a spent item means it came and went, otherwise
            // none was made.
            return report(spent ? "returned" : "none");
        }
        const auto& config = scene->Resolve<Levels::LevelService>().GetQuadrelConfig();
        const auto* fieldView = EcsFactory::Get<MonoQuadrelFieldHolder>(field->Entity->Entity).Value.Get();
        const glm::vec3 target = ProxyQuadrel::GetCellPosition(
            ProxyQuadrel::GetStartCellPosition(fieldView->CenterPoint->GetPosition(), config), cell[0], cell[1], config);
        // At most 240 frames of steering. If the target is not reached by then, the finger is
        // lifted wherever it is.
        for (int step = 0; step < 240 && EcsFactory::IsValid(figure); ++step) {
            const auto* transform = EcsFactory::Get<Common::Ecs::TransformComponent>(figure->Entity).Transform.Get();
            if (transform == nullptr) break;
            const glm::vec3 now = transform->GetPosition();
            // Height is left out, since a dragged figure may hover above the board; x and z within
            // 0.05 count as arrived.
            if (std::abs(target.x - now.x) < 0.05F && std::abs(target.z - now.z) < 0.05F) break;
            // The figure's place is projected at the target's height, so that a difference in
            // height does not show up as screen distance. Measuring from the figure, not the
            // finger, absorbs any offset between the two. Half the gap is taken per frame to avoid
            // overshooting.
            glm::vec2 move = (ToScreen(*camera, target) - ToScreen(*camera, glm::vec3(now.x, target.y, now.z))) * 0.5F;
            const float length = std::sqrt(move.x * move.x + move.y * move.y);
            // Caps a step at 30 pixels and keeps its direction: a gap of 100 is halved to 50, then
            // scaled by 0.6 to 30. A gap of 40 moves 20 and is not capped.
            if (length > 30) move *= 30 / length;
            at += move;
            finger->Move(at);
            runner.RunFrames(1);
        }
        finger->Up();
        // Gives the release up to 10 frames to be handled, stopping early once the figure's entity
        // is gone.
        for (int frame = 0; frame < 10 && EcsFactory::IsValid(figure); ++frame) runner.RunFrames(1);
        // One more pass, so the board shows what was cleared.
        runner.RunFrames(1);
        // Starting from 5 items, a placed figure leaves 4, which is not above 4; a returned one
        // leaves 5, which is.
        return report(inventory.GetItemCount(item) > before - 1 ? "returned" : "placed");
    });
}

} // namespace Core::Quadrels::SpecialFigures
