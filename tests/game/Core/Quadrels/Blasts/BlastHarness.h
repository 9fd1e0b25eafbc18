/*
 * Lets a test place a special figure as a player would, by pressing its button, dragging and
 * letting go. Press puts the finger on the button and makes the figure, SteerTo corrects the
 * finger frame by frame, and Lift releases it. SteerTo needs a held figure, so Press has to come
 * first, and both work on the same remembered finger position.
 */
#pragma once
// The board with its bomb and rocket buttons: a real press of a button and the finger steered
// until the special figure lies over a cell.
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastPanel.h"
#include "Core/Quadrels/Blasts/BlastPanelService.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace QuadrelTesting {

using namespace Core::Quadrels::SpecialFigures;

struct SpecialFigureBoard {
    // The frames after ShowPanel give the panel time to appear before a test presses one of its
    // buttons.
    explicit SpecialFigureBoard(const std::string& name, const QuadrelScene::Tuning& tuning = {}) : board(name, true, tuning) {
        board.LookAtBoard();
        Resolve<SpecialFiguresPanelService>().ShowPanel();
        board.Frame(31);
    }
    template <class T>
    T& Resolve() {
        return board.Resolve<T>();
    }
    double Count(const char* item) { return Resolve<Inventories::InventoryService>().GetItemCount(item); }
    void Give(const char* item, double count) { Resolve<Inventories::InventoryService>().AddToItem(item, count); }
    // Any item other than "bomb" gives the rocket's button.
    SpecialFigurePanel& Button(const char* item) {
        auto* panel = Resolve<SpecialFiguresPanelService>().Panel();
        EXPECT_NE(panel, nullptr);
        return std::string(item) == "bomb" ? *panel->BombPanel() : *panel->RocketPanel();
    }
    int SpecialFigures() { return board.World().Filter<SpecialFigure>().End().GetEntitiesCount(); }
    // The held figure is the one that is both special and moving. Null means that none is being
    // dragged.
    PackedEntityPtr Held() {
        engine::ecs::Entity figure = 0;
        auto& world = board.World();
        if (!EcsFactory::TryGetFirstEntity(world.Filter<SpecialFigure, IsMoving>().End(), figure)) return nullptr;
        return EcsFactory::GetPackedEntity(figure, world);
    }
    glm::vec3 CellCentre(int row, int column) {
        const auto& config = board.Config();
        const glm::vec3 centre = EcsFactory::Get<MonoQuadrelFieldHolder>(board.Resolve<QuadrelFieldProvider>().Entity->Entity)
                                     .Value->CenterPoint->GetPosition();
        return ProxyQuadrel::GetCellPosition(ProxyQuadrel::GetStartCellPosition(centre, config), row, column, config);
    }
    // Down on the button; the figure is made and follows the finger in the same frame.
    void Press(const char* item) {
        // The drag starts from the button's own position, and SteerTo later adds its corrections
        // to it.
        _at = Button(item).GetObject().GetComponent<engine::ui::RectTransform>()->GetPosition();
        board.finger->Down(_at);
        board.Frame();
    }
    // Steers the finger until the held figure lies over the cell (which may be off the grid).
    void SteerTo(int row, int column) {
        // A failed ASSERT leaves only this helper, so the calling test still carries on after it.
        const auto figure = Held();
        ASSERT_NE(figure, nullptr);
        const glm::vec3 target = CellCentre(row, column);
        // The figure's position is read anew each frame and the finger corrected by what is left,
        // so the distance between finger and figure need not be known. The limit ends the loop if
        // the figure cannot get there.
        for (int step = 0; step < 240; ++step) {
            const glm::vec3 now = EcsFactory::Get<Common::Ecs::TransformComponent>(figure->Entity).Transform->GetPosition();
            if (std::abs(target.x - now.x) < 0.05F && std::abs(target.z - now.z) < 0.05F) return;
            // Both points are projected at the target's height, so a figure held above the board
            // does not skew the correction. Only half the gap is taken per frame, which keeps the
            // figure from swinging past the cell.
            glm::vec2 move = (board.Screen(target) - board.Screen(glm::vec3(now.x, target.y, now.z))) * 0.5F;
            const float length = std::sqrt(move.x * move.x + move.y * move.y);
            // Limits the finger to 30 screen units a frame: a gap of 100 asks for 50 and is cut to
            // 30, while a gap of 40 moves the full 20.
            if (length > 30) move *= 30 / length;
            _at += move;
            board.finger->Move(_at);
            board.Frame();
        }
        ADD_FAILURE() << "the figure never reached " << row << "," << column;
    }
    void Lift() { board.Lift(); }

    QuadrelScene board;

private:
    // Last finger position on the screen. Each Press sets it afresh, so nothing carries over from
    // an earlier drag.
    glm::vec2 _at{0.0F};
};

} // namespace QuadrelTesting
