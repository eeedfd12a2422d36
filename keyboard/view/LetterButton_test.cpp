/*
 * Plays scripted pointer input on the Portuguese keyboard and checks what the view raises, in
 * order. SetUp subscribes to the view's four events and writes each as a line of the journal; a
 * test queues presses, moves and waits on input, calls Play to run them, then compares the
 * journal. Nothing happens to the keys until Play, so expectations have to follow it.
 */
#include "keyboard/view/LetterButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/testing/KeyboardFixture.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"
#include "keyboard/view/KeyboardView.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
namespace {

// The Portuguese keyboard, with a journal of everything the view raises.
class KeyPressTest : public testing::KeyboardFixture {
  protected:
    void SetUp() override {
        KeyboardView& view = CreateKeyboard();
        view.Init(KeyboardData::GetKeyboardSymbols("pt"));
        view.OnClick().Add([this] { journal.push_back("click"); });
        view.OnButtonUp().Add([this](char16_t symbol) { journal.push_back("up " + Text(symbol)); });
        view.OnButtonHold().Add([this](engine::ui::RectTransform& rect, std::shared_ptr<SymbolList> symbols) {
            journal.push_back("hold " + engine::ToUtf8(std::u16string(symbols->begin(), symbols->end())));
            heldRect = &rect;
            heldSymbols = symbols;
        });
        view.OnBackspaceButtonClick().Add([this] { journal.push_back("backspace"); });
    }

    static std::string Text(char16_t symbol) { return engine::ToUtf8(std::u16string(1, symbol)); }
    // Frames of 1/60 s until the script has played.
    void Play() { PlayInput(); }

    static constexpr int kHoldFrames = 15;  // 0.25 s, past the 0.2 s hold
    // Away from the keys; tests move here to leave the key they pressed.
    const engine::Vector2 outside{540, 1500};
    std::vector<std::string> journal;
    // Kept as a pointer so that a test can check it is the held key's own rectangle.
    engine::ui::RectTransform* heldRect = nullptr;
    std::shared_ptr<SymbolList> heldSymbols;
};

using Journal = std::vector<std::string>;

// Q has no variants and E has some, so the tap is tried both without and with a hold timer to
// cancel.
TEST_F(KeyPressTest, ATapTypesTheUpperCaseLetterAfterTheClickWithOrWithoutVariants) {
    input->Tap(Centre(KeyLabelled(u'Q'))).Tap(Centre(KeyLabelled(u'E')));
    Play();
    EXPECT_EQ(journal, (Journal{"click", "up Q", "click", "up E"}));
}

TEST_F(KeyPressTest, AReleaseOutsideTheKeyTypesNothing) {
    input->Press(Centre(KeyLabelled(u'Q'))).MoveTo(outside).Release();
    // The wait outlasts the hold delay, so this also shows that leaving the key stopped its timer.
    input->Press(Centre(KeyLabelled(u'O'))).MoveTo(outside).Wait(kHoldFrames).Release();
    Play();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

// The return clears _outside, so the release types, but the timer stopped on leaving is not
// started again, and 15 frames on the key raise no hold.
TEST_F(KeyPressTest, LeavingAndComingBackTypesTheLetterButNoLongerHolds) {
    engine::Vector2 key = Centre(KeyLabelled(u'O'));
    input->Press(key).MoveTo(outside).MoveTo(key).Wait(kHoldFrames).Release();
    Play();
    EXPECT_EQ(journal, (Journal{"click", "up O"}));
}

TEST_F(KeyPressTest, AHoldRaisesOnceWithTheKeyAndItsListAndItsReleaseTypesNothing) {
    LetterButton& key = KeyLabelled(u'O');
    input->Press(Centre(key)).Wait(kHoldFrames);
    Play();
    EXPECT_EQ(journal, (Journal{"hold OÓÕÒÔ"}));
    EXPECT_EQ(heldRect, &engine::ui::RequireRectTransform(key));
    EXPECT_EQ(heldSymbols, key.Symbols());

    // Staying down for another 0.25 s shows that the hold does not repeat.
    input->Wait(kHoldFrames).Release();
    Play();
    EXPECT_EQ(journal, (Journal{"hold OÓÕÒÔ"}));
}

TEST_F(KeyPressTest, TheHoldWaitsItsFullDelay) {
    input->Press(Centre(KeyLabelled(u'A'))).Wait(9).Release();  // released after 10 frames, 0.167 s
    Play();
    EXPECT_EQ(journal, (Journal{"click", "up A"}));
}

// 45 frames are 0.75 s, but a key without a list starts no timer, so the release counts as a plain
// tap.
TEST_F(KeyPressTest, AKeyWithoutVariantsHeldLongTypesItsLetter) {
    input->Press(Centre(KeyLabelled(u'W'))).Wait(3 * kHoldFrames).Release();
    Play();
    EXPECT_EQ(journal, (Journal{"click", "up W"}));
}

// O is pressed about 0.05 s after E, within E's delay, and takes over the shared timer, so only
// O's hold is raised.
TEST_F(KeyPressTest, ASecondKeysPressReplacesTheFirstKeysPendingHold) {
    engine::Input::SetMultiTouchEnabled(true);
    input->Press(Centre(KeyLabelled(u'E')), 0).Wait(3).Press(Centre(KeyLabelled(u'O')), 1).Wait(kHoldFrames);
    Play();
    EXPECT_EQ(journal, (Journal{"hold OÓÕÒÔ"}));

    // E's hold never fired, so E is still pressed and types on release; O's hold has fired, so O
    // types nothing.
    input->Release(0).Release(1);
    Play();
    EXPECT_EQ(journal, (Journal{"hold OÓÕÒÔ", "click", "up E"}));
}

TEST_F(KeyPressTest, TheBackspaceRaisesItsOwnEvent) {
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*keyboard->KeyboardRowsForTutorial().back());
    input->Tap(Centre(bottom.BackspaceButton()));
    Play();
    EXPECT_EQ(journal, (Journal{"backspace"}));
}

TEST_F(KeyPressTest, APressedKeyShowsItsPressedColours) {
    LetterButton& key = KeyLabelled(u'Q');
    auto* background = key.GetGameObject().GetComponent<engine::ui::Image>();
    input->Press(Centre(key));
    Play();
    // White is the resting background, so any other colour means the press was shown.
    EXPECT_NE(background->GetColor(), engine::Color::White());
    input->Release();
    Play();
    EXPECT_EQ(background->GetColor(), engine::Color::White());
}

// Two frames are about 0.03 s, so the hold is still pending when the listeners go.
TEST_F(KeyPressTest, RemovedListenersHearNothingAndAPendingHoldIsCancelled) {
    input->Press(Centre(KeyLabelled(u'O'))).Wait(2);
    Play();
    keyboard->RemoveListeners();
    input->Wait(kHoldFrames).Release().Tap(Centre(KeyLabelled(u'Q')));
    Play();
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(KeyLabelled(u'O').Symbols(), nullptr) << "the key forgot its list";
}

// The timer is pending when the keyboard goes; neither it nor the late release may reach the
// destroyed key.
TEST_F(KeyPressTest, DestroyingTheKeyboardDuringAPressLeavesNothingBehind) {
    input->Press(Centre(KeyLabelled(u'O'))).Wait(2);
    Play();
    engine::Destroy(keyboard->GetGameObject());
    input->Wait(kHoldFrames).Release();
    Play();
    EXPECT_TRUE(journal.empty()) << journal.front();
}

}  // namespace
}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
