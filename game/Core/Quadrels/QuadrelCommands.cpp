/*
 * Registers script commands that print the board and play it with a scripted finger, running
 * frames in between so that the game answers the touch itself. drag presses on a slot, waits for
 * the pick-up and steers the figure towards a cell; drop lifts the finger and waits for the
 * outcome; place does one after the other. The commands share one Finger that keeps its state
 * between calls, so drop works only after a drag. print-board writes the active scene's state as
 * lines of text.
 */
#include "Core/Quadrels/QuadrelCommands.h"

#include "Infrastructure/ActiveSceneContainer.h"

#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/BonusFactory.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Utils/Helper.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreTransitions.h"
#include "Core/Levels/LevelService.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/PossibleCompletedLinesService.h"
#include "Core/Quadrels/ProxyQuadrel.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Core/Quadrels/Blasts/BlastCommands.h"
#include "Infrastructure/AssetProvider.h"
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
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>

namespace Core::Quadrels {
namespace {

using Common::Ecs::EcsFactory;

using Infrastructure::ActiveSceneContainer;
// The slot entity of that index; -1 when there is none.
engine::ecs::Entity FindSlot(engine::ecs::World& world, int index) {
    auto& slots = world.GetPool<FigureSlot>();
    auto& indices = world.GetPool<SlotIndex>();
    // Walks the entity ids upwards, so if two slots had the same index the lower id would win. The
    // alive test comes first, before the pools are asked about an id.
    for (engine::ecs::Entity e = 0; e < world.GetEntitiesCount(); ++e) {
        if (world.IsEntityAlive(e) && slots.Has(e) && indices.Has(e) && indices.Get(e).Value == index) return e;
    }
    return -1;
}

// Each offset starts with a space, so the text can follow the slot's phase directly: " 0,0 0,1".
std::string Offsets(const MonoQuadrelFigure& figure) {
    std::string text;
    for (const glm::ivec2& c : figure.GetFigureSize().Coords) text += fmt::format(" {},{}", c.x, c.y);
    return text;
}

// A std::set iterates in ascending order, so the same lines give the same text: {4, 1} becomes
// "1,4". The dash keeps the field from being blank when no line is complete.
std::string SetText(const std::set<int>& values) {
    if (values.empty()) return "-";
    std::string text;
    for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// The slot of the figure showing its hint and the top-left of the lit cells.
std::string DescribeHint(engine::di::Container& scene, engine::ecs::World& world) {
    const auto* hints = scene.TryResolve<QuadrelHintService>();
    engine::ecs::Entity figure = 0;
    glm::ivec2 start{0, 0};
    // TryGetShownHint fills figure and start, which are used only after it has returned true.
    if (hints == nullptr || !hints->TryGetShownHint(figure, start)) return "hint none\n";
    for (int i = 0;; ++i) {
        const engine::ecs::Entity slot = FindSlot(world, i);
        // Slot indices are taken to run from 0 without gaps; the first index without a slot ends
        // the search.
        if (slot < 0) break;
        const auto& holders = world.GetPool<FigureHolder>();
        // The hint knows the figure's entity id, whereas scripts address slots by index, so the id
        // is matched against each slot's figure. The holder is checked for validity before it is
        // dereferenced.
        if (holders.Has(slot) && EcsFactory::IsValid(holders.Get(slot).Value) && holders.Get(slot).Value->Entity.Id == figure) {
            return fmt::format("hint {} {} {}\n", i, start.x, start.y);
        }
    }
    return "hint none\n";
}

std::string DescribeBoard(engine::di::Container& scene) {
    auto& field = scene.Resolve<QuadrelFieldProvider>();
    const FieldCells* cells = field.GetFieldCells();
    if (cells == nullptr) return "board none\n";
    auto& world = scene.Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
    const auto* machine = scene.TryResolve<CoreStateMachines::CoreStateMachineService>();
    // The state machine may be absent, and its state name may be empty; both end up as "none", so
    // the header line keeps a value after state=.
    std::string state = machine != nullptr ? std::string(CoreStateMachines::CurrentCoreStateName(machine->World())) : "";
    if (state.empty()) state = "none";
    auto& assets = scene.Resolve<Infrastructure::AssetProvider>();
    const auto& block = assets.Settings().BlockConfig;
    // An unset BlockConfig counts as 0 blocks instead of being dereferenced; the count lambda
    // below does the same for the bonus items.
    const double blocks = block ? scene.Resolve<Inventories::InventoryService>().GetItemCount(block->Id) : 0;
    std::ostringstream out;
    out << fmt::format("board {}x{} state={} blocks={} exp={} level={}", cells->Rows, cells->Columns, state, blocks,
                       scene.Resolve<PlayerLevels::ExpService>().GetExp(),
                       scene.Resolve<PlayerLevels::PlayerLevelUpService>().GetLevel());
    const auto& config = scene.Resolve<Levels::LevelService>().GetQuadrelConfig();
    auto& inventory = scene.Resolve<Inventories::InventoryService>();
    const auto count = [&inventory](const auto& item) { return item ? inventory.GetItemCount(item->Id) : 0.0; };
    // Busy covers two separate waits: locked player input, and a line collector that is still
    // active.
    const bool busy = scene.Resolve<Common::Ecs::Inputs::PlayerInputProvider>().IsLocked() ||
                      world.Filter<LineCollector, IsActive>().End().GetEntitiesCount() > 0;
    out << fmt::format(" bombs={} rockets={} busy={}\n", count(config.BombConfig), count(config.RocketConfig),
                       busy ? "yes" : "no");
    for (int r = 0; r < cells->Rows; ++r) {
        out << "row " << r << ' ';
        for (int c = 0; c < cells->Columns; ++c) {
            const auto& cell = cells->At(r, c)->Entity;
            // Filled wins over fillable, so a cell with both tags prints as '#'.
            out << (EcsFactory::Has<IsCompletedCell>(cell) ? '#' : EcsFactory::Has<CanCompleteCell>(cell) ? '+' : '.');
        }
        out << '\n';
    }
    const auto& lines = scene.Resolve<PossibleCompletedLinesService>();
    out << "lines rows=" << SetText(lines.CompletedRows()) << " cols=" << SetText(lines.CompletedColumns()) << '\n';
    // As in DescribeHint, the first missing index ends the list. An empty slot doesn't end it: it
    // gets its own line and the loop goes on.
    for (int i = 0;; ++i) {
        const engine::ecs::Entity slot = FindSlot(world, i);
        if (slot < 0) break;
        const auto* holder = world.GetPool<FigureHolder>().Has(slot) ? &world.GetPool<FigureHolder>().Get(slot) : nullptr;
        if (holder == nullptr || !EcsFactory::IsValid(holder->Value)) {
            out << "slot " << i << " empty\n";
            continue;
        }
        const auto& figure = holder->Value->Entity;
        const auto* view = EcsFactory::Get<MonoQuadrelFigureHolder>(figure).Value.Get();
        // IsMoving is tested first, so a figure that is both held and animating is reported as
        // dragged.
        const char* phase = EcsFactory::Has<IsMoving>(figure)                ? "dragged"
                            : EcsFactory::Has<IsAnimating<Figure>>(figure) ? "flying"
                                                                            : "ready";
        out << "slot " << i << ' ' << phase << (view != nullptr ? Offsets(*view) : "") << '\n';
    }
    // A bonus by the top-left of its cells, in the board's reading order.
    for (int r = 0; r < cells->Rows; ++r) {
        for (int c = 0; c < cells->Columns; ++c) {
            const auto& cell = cells->At(r, c)->Entity;
            if (!EcsFactory::Has<HasBonus>(cell)) continue;
            const auto& bonus = EcsFactory::Get<HasBonus>(cell).Value;
            // The bonus is reached through a stored reference, so it must be set, still valid and
            // carry its cells before its start can be worked out.
            if (bonus == nullptr || !EcsFactory::IsValid(bonus) || !EcsFactory::Has<Bonuses::BonusCells>(bonus->Entity)) continue;
            const glm::ivec2 start = Bonuses::BonusFactory::GetStartCoords(EcsFactory::Get<Bonuses::BonusCells>(bonus->Entity).Value);
            // Prints a bonus once even if several cells point to it: one that starts at 2,3 and
            // also covers 2,4 is printed at 2,3 and passed over at 2,4.
            if (start == glm::ivec2(r, c)) out << "bonus " << r << ' ' << c << '\n';
        }
    }
    out << DescribeHint(scene, world);
    return out.str();
}

// The touch state that outlasts a single command. Down is set when drag presses and cleared by
// drop, or by place when the pick-up fails; while it is set, another drag is refused.
struct Finger {
    std::unique_ptr<engine::input::ScriptedInputSource> Source;
    bool Down = false;
    // The figure the finger holds.
    Common::Ecs::PackedEntityPtr Figure;
};

glm::vec2 ToScreen(const engine::scene::Camera& camera, const glm::vec3& world) {
    // The depth is dropped, since a touch needs only the two screen coordinates.
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

} // namespace

void RegisterQuadrelCommands(engine::app::ScriptRunner& runner, engine::app::Application& application,
                             engine::input::Input& input) {
    SpecialFigures::RegisterSpecialFigureCommands(runner, application, input);
    // Shared ownership, because the registered commands run after this function has returned and
    // must all see the same finger. The runner, application and input are captured by reference
    // and have to outlive the commands.
    auto finger = std::make_shared<Finger>();
    finger->Source = std::make_unique<engine::input::ScriptedInputSource>(input);

    runner.AddCommand("print-board", [&runner, &application](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: print-board";
        auto* scene = ActiveSceneContainer(application);
        // A scene without a field provider is reported like no scene at all, so the command can be
        // used outside the board.
        runner.Out() << (scene != nullptr && scene->TryResolve<QuadrelFieldProvider>() != nullptr ? DescribeBoard(*scene)
                                                                                                  : "board none\n");
        runner.Out().flush();
        return {};
    });

    // Shared by drag and place; name only goes into the messages. An empty string means the
    // steering loop was reached and has ended, and "not picked up" is a marker both callers
    // compare with, so its text must stay the same in all three spots.
    const auto drag = [&runner, &application, &input, finger](std::span<const std::string> args,
                                                               const char* name) -> std::string {
        int values[3] = {0, 0, 0};
        if (args.size() != 3) return fmt::format("usage: {} SLOT ROW COL", name);
        for (int i = 0; i < 3; ++i) {
            double value = 0;
            const auto& text = args[static_cast<std::size_t>(i)];
            // Numbers are parsed as doubles, so the floor test is what turns away 2.5. Negative
            // rows and columns pass, which lets a script aim beside the board.
            if (engine::app::ParseScriptNumber(text, -100, 100, value) != engine::app::ScriptNumber::Ok ||
                value != std::floor(value)) {
                return fmt::format("{}: not a whole number in -100..100: {}", name, text);
            }
            values[i] = static_cast<int>(value);
        }
        // Besides its own flag this looks at touches already down and at one still pending in the
        // input, so the scripted finger isn't mixed with another touch.
        if (finger->Down || input.TouchCount() > 0 || input.HasPendingTouch(0)) return fmt::format("{}: the finger is down already", name);
        auto* scene = ActiveSceneContainer(application);
        auto* field = scene != nullptr ? scene->TryResolve<QuadrelFieldProvider>() : nullptr;
        if (field == nullptr || field->GetFieldCells() == nullptr) return fmt::format("{}: no board", name);
        auto& world = scene->Resolve<Common::Ecs::Shared::SharedDataProvider>().World();
        const auto* camera = scene->Resolve<Infrastructure::CameraProvider>().MainCamera();
        if (camera == nullptr) return fmt::format("{}: no camera", name);
        const engine::ecs::Entity slot = FindSlot(world, values[0]);
        if (slot < 0) return fmt::format("{}: no slot {}", name, values[0]);
        if (!world.GetPool<FigureHolder>().Has(slot)) return fmt::format("{}: slot {} is empty", name, values[0]);
        // A copy of the reference, because the frames run below may change what the slot holds.
        const auto figure = world.GetPool<FigureHolder>().Get(slot).Value;
        const auto* slotView = world.GetPool<MonoQuadrelFigureSlotHolder>().Get(slot).Value.Get();
        const glm::vec2 start = ToScreen(*camera, slotView->SpawnPoint()->GetPosition());
        finger->Source->Down(start);
        finger->Down = true;
        finger->Figure = figure;
        // The press is served by the game's frames, so the pick-up is awaited for up to 10 of
        // them. The figure is checked again before each frame, as it may go away meanwhile.
        for (int frame = 0; frame < 10 && EcsFactory::IsValid(figure) && !EcsFactory::Has<IsMoving>(figure->Entity); ++frame) {
            runner.RunFrames(1);
        }
        // The finger is still down on this path: place lifts it itself, while after a plain drag
        // it takes a drop.
        if (!EcsFactory::IsValid(figure) || !EcsFactory::Has<IsMoving>(figure->Entity)) return std::string("not picked up");
        // The target: the cell's centre where the figure's first cell should lie.
        const auto& config = scene->Resolve<Levels::LevelService>().GetQuadrelConfig();
        const auto* fieldView = EcsFactory::Get<MonoQuadrelFieldHolder>(field->Entity->Entity).Value.Get();
        if (fieldView == nullptr || fieldView->CenterPoint.Get() == nullptr) return fmt::format("{}: no board", name);
        const glm::vec3 first = ProxyQuadrel::GetCellPosition(
            ProxyQuadrel::GetStartCellPosition(fieldView->CenterPoint->GetPosition(), config), values[1], values[2],
            config);
        glm::vec2 at = start;
        // The figure is offset from the finger and eased in, so the right touch point isn't
        // computed; it is approached frame by frame from where the figure really is.
        for (int step = 0; step < 240; ++step) {
            const auto* view = EcsFactory::Get<MonoQuadrelFigureHolder>(figure->Entity).Value.Get();
            const glm::vec2 origin = view->GetStartPosition();
            // The origin's y is a world z. Borrowing first.y makes the height difference zero, so
            // only x and z decide when the figure is close enough.
            const glm::vec3 offset = first - glm::vec3(origin.x, first.y, origin.y);
            if (std::abs(offset.x) < 0.05F && std::abs(offset.z) < 0.05F) break;
            const glm::vec2 screenNow = ToScreen(*camera, glm::vec3(origin.x, 0, origin.y));
            const glm::vec2 screenWant = ToScreen(*camera, first);
            // Half the remaining screen distance, at most 30 per frame: 100 left gives 50, cut to
            // 30, and 40 left gives 20. Small steps keep the figure from overshooting while it
            // still catches up with the finger.
            glm::vec2 move = (screenWant - screenNow) * 0.5F;
            const float length = std::sqrt(move.x * move.x + move.y * move.y);
            if (length > 30) move *= 30 / length;
            at += move;
            finger->Source->Move(at);
            runner.RunFrames(1);
        }
        return {};
    };

    runner.AddCommand("drag", [drag](std::span<const std::string> args) -> std::string {
        auto error = drag(args, "drag");
        return error == "not picked up" ? "drag: the figure was not picked up" : error;
    });

    // Lifts the finger and plays until the held figure is placed or back in its slot.
    const auto drop = [&runner, finger]() -> std::string {
        finger->Source->Up();
        finger->Down = false;
        const auto figure = std::move(finger->Figure);
        // Held means moving and not yet placed. Validity is tested first, since a placed figure
        // may be destroyed during these frames.
        const auto held = [&figure] {
            return EcsFactory::IsValid(figure) && EcsFactory::Has<IsMoving>(figure->Entity) &&
                   !EcsFactory::Has<WasPlace>(figure->Entity);
        };
        for (int frame = 0; frame < 10 && held(); ++frame) runner.RunFrames(1);
        // A figure that no longer exists counts as placed, because placing marks it for
        // destruction. One that is still moving after the 10 frames is reported as returned.
        const bool placed = !EcsFactory::IsValid(figure) || EcsFactory::Has<WasPlace>(figure->Entity);
        // One more pass, so the board shows the lines the placement emptied.
        runner.RunFrames(1);
        return placed ? "placed" : "returned";
    };

    runner.AddCommand("drop", [&runner, finger, drop](std::span<const std::string> args) -> std::string {
        if (!args.empty()) return "usage: drop";
        if (!finger->Down) return "drop: no figure is being dragged";
        const std::string result = drop();
        runner.Out() << "drop: " << result << '\n';
        runner.Out().flush();
        return {};
    });

    runner.AddCommand("place", [&runner, finger, drag, drop](std::span<const std::string> args) -> std::string {
        auto error = drag(args, "place");
        // A failed pick-up is a normal result for place, printed to the output and not returned as
        // an error. The finger is lifted and the figure let go so that the next command can press
        // again.
        if (error == "not picked up") {
            finger->Source->Up();
            finger->Down = false;
            finger->Figure = nullptr;
            // Plays the lift, so the touch isn't still pending when the next drag checks the
            // input.
            runner.RunFrames(1);
            runner.Out() << "place: not picked up\n";
            runner.Out().flush();
            return {};
        }
        if (!error.empty()) return error;
        const std::string result = drop();
        runner.Out() << "place: " << result << '\n';
        runner.Out().flush();
        return {};
    });
}

} // namespace Core::Quadrels
