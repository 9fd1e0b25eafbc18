/*
 * Tests the texts that pop up over the board, on a full gameplay scene with the run window open.
 * Each text object is active only while its animation plays, and the no-moves text is also
 * triggered by the board itself when no figure fits.
 */
#include "Core/UI/Quadrels/UIQuadrelTexts.h"

#include "UI/UIMainService.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using namespace QuadrelTesting;

// Throws instead of returning null, so a broken scene setup stops the test with a clear message
// before anything is dereferenced.
Core::UI::UIQuadrelTexts& Texts(QuadrelScene& board) {
    Core::UI::IGetQuadrelTexts* holder = nullptr;
    if (!board.Resolve<UI::UIMainService>().TryGetOpen(holder) || holder->GetQuadrelTexts() == nullptr) {
        throw std::logic_error("the run window holds no board texts");
    }
    return *holder->GetQuadrelTexts();
}

TEST(UIQuadrelTexts, EachTextShowsOnlyWhileItsAnimationPlays) {
    QuadrelScene board("texts", true);
    auto& texts = Texts(board);
    using Play = void (Core::UI::UIQuadrelTexts::*)();
    struct Case {
        Play Animate;
        engine::animation::Animator* Animator;
    };
    for (const Case& c : {Case{&Core::UI::UIQuadrelTexts::AnimateGoodText, texts.GoodTextAnimator()},
                          Case{&Core::UI::UIQuadrelTexts::AnimatePerfectText, texts.PerfectTextAnimator()},
                          Case{&Core::UI::UIQuadrelTexts::AnimateNoMovesText, texts.NoMovesTextAnimator()}}) {
        EXPECT_FALSE(c.Animator->GetObject().IsActiveSelf());
        (texts.*c.Animate)();
        board.Frame();
        EXPECT_TRUE(c.Animator->GetObject().IsActiveSelf());
        // Ninety frames are enough for each of the three animations to finish and hide its object.
        board.Frame(90);
        EXPECT_FALSE(c.Animator->GetObject().IsActiveSelf());
    }
}

// When no figure on hand fits and none can come, the board makes room and says so.
TEST(UIQuadrelTexts, TheNoMovesReliefPlaysTheNoMovesText) {
    QuadrelScene board("texts-no-moves", true, QuadrelScene::Figures({"Quadrels/Figures/Square3"}));
    board.GiveBlocks(4);
    board.Spawn();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Fills rows and columns 2 and 5, 28 cells in all. The free cells form separate 2 by 2
            // squares, such as rows 0-1 with columns 0-1, so a 3 by 3 figure fits nowhere.
            if (r % 3 == 2 || c % 3 == 2) board.Fill(r, c);
        }
    }
    auto& texts = Texts(board);
    board.Frame();
    EXPECT_TRUE(texts.NoMovesTextAnimator()->IsInState(texts.NoMovesTextAnimationName()));
    // The good text must stay idle, which shows that the relief picks its own text.
    EXPECT_FALSE(texts.GoodTextAnimator()->IsInState(texts.GoodTextAnimationName()));
}

} // namespace
