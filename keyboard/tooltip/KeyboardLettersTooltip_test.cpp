/*
 * Checks the tooltip from the finger's press to the typed letter. The fixture subscribes the
 * tooltip to the input handler only when a key's hold fires and unsubscribes on release, so moves
 * outside a hold do not reach it. Letters arrive in `typed` by two ways, the key's own OnButtonUp
 * and the tooltip's pick in OnRelease(), so an expected single letter also proves that a hold is
 * not typed twice.
 */
#include "keyboard/tooltip/KeyboardLettersTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/testing/KeyboardFixture.h"
#include "keyboard/view/KeyboardView.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
namespace {

// The Portuguese keyboard driven the way the game screen drives it: a hold opens the tooltip and follows the
// input handler; the release types the picked letter and hides the tooltip.
class TooltipTest : public testing::KeyboardFixture {
  protected:
    void SetUp() override {
        KeyboardView& view = CreateKeyboard();
        view.Init(KeyboardData::GetKeyboardSymbols("pt"));
        tooltip = &view.KeyboardTooltip();
        view.OnButtonUp().Add([this](char16_t symbol) { typed += symbol; });
        view.OnButtonHold().Add([this](engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols) {
            KeyboardTooltipData data;
            data.ButtonRectTransform = rect;
            data.Symbols = std::move(symbols);
            tooltip->Show(data);
            // The ids are kept because OnRelease() needs them to remove exactly these two
            // subscriptions; without that, a second hold would add a second pair.
            moveHandler = Input()->OnMove().Add(tooltip, &KeyboardLettersTooltip::OnPointerMove);
            upHandler = Input()->OnPointerUp().Add([this] { OnRelease(); });
        });
    }

    void OnRelease() {
        Input()->OnMove().Remove(moveHandler);
        Input()->OnPointerUp().Remove(upHandler);
        // The pick has to be read before Hide(), which clears it.
        char16_t symbol = 0;
        if (tooltip->TryGetCurrentSymbol(symbol))
            typed += symbol;
        tooltip->Hide();
    }

    // The letters of the active cells, left to right on the screen.
    std::u16string CellsOnScreen() const {
        // Sorted by real screen position, so this checks the placement of the cells, while
        // CellsInPoolOrder() checks how the letters were dealt out.
        std::vector<const KeyboardTooltipLetterView*> cells;
        for (const auto& cell : tooltip->Letters())
            if (cell->GetGameObject().ActiveSelf())
                cells.push_back(cell.Get());
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return Centre(*a).x < Centre(*b).x; });
        std::u16string letters;
        for (const auto* cell : cells)
            letters += cell->Symbol();
        return letters;
    }
    std::u16string CellsInPoolOrder() const {
        std::u16string letters;
        for (const auto& cell : tooltip->Letters())
            if (cell->GetGameObject().ActiveSelf())
                letters += cell->Symbol();
        return letters;
    }
    const KeyboardTooltipLetterView& Cell(char16_t letter) const {
        for (const auto& cell : tooltip->Letters())
            if (cell->GetGameObject().ActiveSelf() && cell->Symbol() == letter)
                return *cell;
        throw std::logic_error("no such cell");
    }
    char16_t Picked() const {
        // 0 stands for no pick.
        return tooltip->HighlightedLetter() ? tooltip->HighlightedLetter()->Symbol() : 0;
    }
    bool IsOpen() const { return tooltip->GetGameObject().ActiveSelf(); }
    // Resting for 15 frames has to outlast the key's hold delay. The finger is still down on
    // return, so the test decides how the touch ends.
    void Hold(const LetterButton& key) {
        input->Press(Centre(key)).Wait(15);
        PlayInput();
    }

    KeyboardLettersTooltip* tooltip = nullptr;
    std::u16string typed;
    engine::HandlerId moveHandler = 0;
    engine::HandlerId upHandler = 0;
};

std::string U8(const std::u16string& text) {
    return engine::ToUtf8(text);
}

TEST_F(TooltipTest, InTheLeftHalfTheListReadsRightwardsFromTheKeyAndTheKeysLetterIsPicked) {
    const LetterButton& key = KeyLabelled(u'A');
    Hold(key);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(U8(CellsOnScreen()), "AÁÃÀÂ");
    EXPECT_EQ(U8(CellsInPoolOrder()), "AÁÃÀÂ");
    auto keyCorners = engine::ui::RequireRectTransform(key).GetWorldCorners();
    auto first = engine::ui::RequireRectTransform(Cell(u'A')).GetWorldCorners();
    EXPECT_NEAR(first[0].x, keyCorners[0].x, 1e-3f) << "the first cell starts over the key";
    EXPECT_NEAR(first[2].x - first[0].x, keyCorners[2].x - keyCorners[0].x, 1e-3f) << "cells are key-wide";
    // World Y grows upwards: the lower edge of the cell is compared with the upper edge of the
    // key.
    EXPECT_GT(first[0].y, keyCorners[1].y) << "the cells sit above the key";
    EXPECT_EQ(Picked(), u'A');
    // Blue marks the picked cell, white the others.
    EXPECT_EQ(Cell(u'A').Background().GetColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Cell(u'Á').Background().GetColor(), engine::Color::White());

    input->Release();
    PlayInput();
    EXPECT_EQ(U8(typed), "A") << "a release without moving types the key's own letter";
    EXPECT_FALSE(IsOpen());
}

TEST_F(TooltipTest, InTheRightHalfTheListReadsBackwardsAndEndsOverTheKey) {
    const LetterButton& key = KeyLabelled(u'O');
    Hold(key);
    EXPECT_EQ(U8(CellsOnScreen()), "ÔÒÕÓO");
    // Pool order equals screen order in this half too, because the letters are dealt out in
    // reverse while the cells themselves keep their places.
    EXPECT_EQ(U8(CellsInPoolOrder()), "ÔÒÕÓO");
    auto keyCorners = engine::ui::RequireRectTransform(key).GetWorldCorners();
    auto last = engine::ui::RequireRectTransform(Cell(u'O')).GetWorldCorners();
    EXPECT_NEAR(last[2].x, keyCorners[2].x, 1e-3f) << "the last cell ends over the key";
    EXPECT_EQ(Picked(), u'O');

    input->Release();
    PlayInput();
    EXPECT_EQ(U8(typed), "O");
}

TEST_F(TooltipTest, SlidingPicksByXAloneAndPastTheLastCellKeepsTheLastReached) {
    Hold(KeyLabelled(u'A'));
    engine::Vector2 second = Centre(Cell(u'Á'));
    engine::Vector2 last = Centre(Cell(u'Â'));
    input->MoveTo({second.x, second.y + 300});  // far above: only X counts
    PlayInput();
    EXPECT_EQ(Picked(), u'Á');
    EXPECT_EQ(Cell(u'A').Background().GetColor(), engine::Color::White()) << "the old pick is let go";

    // The first move reaches Â. The second lies 400 pixels further right, inside no cell, so the
    // pick stays where it was.
    input->MoveTo(last).MoveTo({last.x + 400, last.y});
    PlayInput();
    EXPECT_EQ(Picked(), u'Â');
    input->Release();
    PlayInput();
    EXPECT_EQ(U8(typed), "Â");
}

TEST_F(TooltipTest, AnEdgeBetweenTwoCellsGoesToTheLaterOneInPoolOrder) {
    Hold(KeyLabelled(u'A'));
    auto secondCorners = engine::ui::RequireRectTransform(Cell(u'Á')).GetWorldCorners();
    // Passed straight to the tooltip, so the X is exactly the shared edge.
    const engine::Vector2 edge{secondCorners[2].x, 0};  // the right edge of Á is the left edge of Ã
    tooltip->OnPointerMove(edge);
    EXPECT_EQ(Picked(), u'Ã');
    // The repeated call starts with Ã picked: the loop skips no match on Á, picks it for a moment,
    // then reaches Ã, which is no longer the current pick and takes it back.
    tooltip->OnPointerMove(edge);
    EXPECT_EQ(Picked(), u'Ã');
    EXPECT_EQ(Cell(u'Á').Background().GetColor(), engine::Color::White());
}

TEST_F(TooltipTest, AShorterListShowsOnlyItsCellsAndThePoolIsKept) {
    Hold(KeyLabelled(u'O'));
    input->Release();
    PlayInput();
    // The pool grew to five cells for O. C has two letters, so only the first two cells are
    // switched on again and the other three stay as Hide() left them.
    Hold(KeyLabelled(u'C'));
    EXPECT_EQ(tooltip->Letters().size(), 5u);
    EXPECT_EQ(U8(CellsOnScreen()), "CÇ");
    EXPECT_EQ(Picked(), u'C');
    input->Release();
    PlayInput();
    EXPECT_EQ(U8(typed), "OC");
    for (const auto& cell : tooltip->Letters())
        EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
}

TEST_F(TooltipTest, ACancelledTouchLeavesTheTooltipOpenUntilALaterTouchEnds) {
    Hold(KeyLabelled(u'E'));
    // The input handler raises nothing for a cancelled touch, so OnRelease() does not run and both
    // subscriptions stay in place.
    input->Cancel();
    PlayInput();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(typed.empty());

    // The new touch begins and ends without a move, so the pick is still E when its release
    // reaches OnRelease().
    input->Press({5, 1800}).Release();  // above the keyboard and left of every cell
    PlayInput();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(U8(typed), "E");
}

TEST_F(TooltipTest, NothingIsPickedOnceHidden) {
    Hold(KeyLabelled(u'E'));
    // Called directly, without OnRelease(), so the cleared pick is the work of Hide() alone.
    tooltip->Hide();
    EXPECT_EQ(tooltip->HighlightedLetter(), nullptr);
    // Covers the whole pool, inactive cells included: a cell left blue would come back highlighted
    // at the next Show().
    for (const auto& cell : tooltip->Letters())
        EXPECT_EQ(cell->Background().GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
