/*
 * Supplies the lesson's steps with their shared work: telling which letters of a word are still
 * open, finding the keys for them, lifting objects over the dimmed background and driving the
 * finger. GuideLettersAsync ties these together: IsInsertedLetter gives a key id,
 * GetTutorialLetterButton turns it into a key, ShowFingerForWord points at it, and a release
 * listener ends the wait. The waits take the window's cancellation token, and references to scene
 * objects are checked again after a wait.
 */
#include "tutorials/steps/ATutorialStep.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/tasks/Await.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "gametools/ElementSizeHelper.h"
#include "keyboard/view/KeyboardView.h"
#include "tutorials/module/TutorialBackground.h"
#include "tutorials/views/ClientTutorialFinger.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"
#include "tutorials/views/TutorialLetterButton.h"
#include "ui/screen/Screen.h"

namespace Client::Scripts::Data::Tutorials {

// 207 gives row 2, column 7 and true. 112 gives false, yet row 1 and column 12 stay in the
// outputs, so a caller has to test the result before using them.
bool ATutorialStep::TryParseSimpleId(int id, int& row, int& col) {
    if (id < 0) {
        row = 0;
        col = 0;
        return false;
    }
    row = id / 100;
    col = id % 100;
    return col < 12 && row < 4;
}

bool ATutorialStep::IsInsertedLetter(const std::string& letter, int& index) const {
    index = 0;
    const std::u16string letters = engine::ToUtf16(letter);
    // Counts UTF-16 units, so an empty string is refused, and so is a character that needs a
    // surrogate pair.
    if (letters.size() != 1 || !_context.lettersMapping)
        return false;
    // The mapping is asked for the capital, so both cases of a letter find the same number; a
    // negative number means the letter has none.
    const int32_t number = _context.lettersMapping->GetValueByKey(engine::ToUpperInvariant(letters[0]));
    const auto* progress = _context.themeLevelProgressData;
    if (number < 0 || !progress)
        return false;
    const auto& completed = progress->completedlettersindexes();
    if (std::find(completed.begin(), completed.end(), number) != completed.end())
        return false;
    if (progress->filledletters().count(number) > 0)
        return false;
    // The letter counts as open even when index comes out as -1: the result speaks of the
    // progress, not of the keyboard.
    index = _context.tutorialDataService ? _context.tutorialDataService->GetIdForChar(letter) : -1;
    return true;
}

const char* ATutorialStep::GetTooltipKeyForLetterInput() {
    return Windows::ElementSizeHelper::ScaleFactor() > 1 ? HELP_PHRASE : HELP_KEYBOARD;
}

const char* ATutorialStep::GetTooltipKeyForHint() {
    // Tested before the scale factor, so a tablet with a factor above 1 still gets the keyboard
    // panel.
    if (Orvanta::UI::Screen::IsTablet())
        return HELP_KEYBOARD;
    return Windows::ElementSizeHelper::ScaleFactor() > 1 ? HELP_PHRASE : HELP_KEYBOARD_LEFT;
}

void ATutorialStep::SetBringToFront(engine::ui::RectTransform* rectTransform, bool bringToFront) const {
    if (!rectTransform)
        return;
    // The object's own canvas serves as the mark that it is lifted. No other state is kept, so
    // repeated calls in the same direction do nothing more.
    const bool ownCanvas = rectTransform->GetGameObject().GetComponent<engine::ui::Canvas>() != nullptr;
    if (!bringToFront) {
        if (ownCanvas)
            Client::Scripts::Tutorials::TutorialBackgroundWithVoid::SendToBack(*rectTransform);
        return;
    }
    if (!ownCanvas && _context.tutorialWindow)
        Client::Scripts::Tutorials::TutorialBackgroundWithVoid::BringToFront(
            _context.tutorialWindow->Canvas(), *rectTransform);
}

// Changes the drawing order, not the size, and adds up over calls: order 5 becomes 6, then 7.
void ATutorialStep::AddCanvasScale(engine::ui::RectTransform* rectTransform) {
    auto* canvas =
        rectTransform ? rectTransform->GetGameObject().GetComponent<engine::ui::Canvas>() : nullptr;
    if (canvas)
        canvas->SetSortingOrder(canvas->SortingOrder() + 1);
}

UI::Tutor::ClientTutorialFinger* ATutorialStep::Finger() const {
    return _context.tutorialWindow
               ? dynamic_cast<UI::Tutor::ClientTutorialFinger*>(_context.tutorialWindow->Finger())
               : nullptr;
}

engine::Task<> ATutorialStep::ShowFingerForWord(engine::Vector3 position) const {
    UI::Tutor::ClientTutorialFinger* finger = Finger();
    if (!finger)
        co_return;
    // The object may go during the fade-in, so the code after the wait goes through this
    // reference, not the raw pointer.
    engine::Ref<UI::Tutor::ClientTutorialFinger> held(finger);
    Orvanta::Tutorials::UI::CanvasElements::LiftAboveCanvas(
        _context.tutorialWindow->Canvas(), engine::ui::RequireRectTransform(*finger), FINGER_ORDER_OFFSET);
    // The margin and the move are lengths of the reference layout: the canvas scales them to the screen, so
    // the finger bobs over its key on a small screen as on a large one.
    const float scale = _context.tutorialWindow->Canvas().RootCanvas().ScaleFactor();
    // At scale 2 the margin is 300: on a screen 1080 wide, x = 800 leaves 280 and mirrors the
    // finger, while x = 780 leaves exactly 300 and does not.
    finger->SetPosition(position,
                        Orvanta::UI::Screen::ScreenWidth() - position.x < SCREEN_EDGE_MARGIN * scale);
    co_await finger->ShowAsync(FINGER_FADE_DURATION, _context.windowCancellation);
    if (held)
        held->ActivateMoveAnimation(FINGER_MOVE_DURATION, _context.windowCancellation,
                                    FINGER_MOVE_DISTANCE * scale)
            .Forget();
}

// Gives a finished task when there is no finger, so callers can put the result straight into
// WhenAll.
engine::Task<> ATutorialStep::HideFinger() const {
    if (UI::Tutor::ClientTutorialFinger* finger = Finger())
        return finger->HideAsync(FINGER_FADE_DURATION, _context.windowCancellation);
    return engine::Task<>::CompletedTask();
}

UI::Tutorial::TutorialLetterButton* ATutorialStep::GetTutorialLetterButton(int letterId) const {
    int row = 0;
    int col = 0;
    if (!TryParseSimpleId(letterId, row, col)) {
        // A failed parse can leave values out of range, so both are reset.
        row = 0;
        col = 0;
    }
    if (!_context.keyboardView)
        return nullptr;
    const auto& rows = _context.keyboardView->KeyboardRowsForTutorial();
    // The parse only checks the fixed 4 by 12 limits; the real rows may be fewer or shorter, so
    // row and column are checked against them too.
    if (row >= static_cast<int>(rows.size()) || !rows[row])
        return nullptr;
    const auto& keys = rows[row]->LettersForTutorial();
    if (col >= static_cast<int>(keys.size()) || !keys[col])
        return nullptr;
    return dynamic_cast<UI::Tutorial::TutorialLetterButton*>(keys[col].Get());
}

namespace {

// A guided key's release listener, dropped however the wait ends, unless the key went first.
struct ReleaseListener {
    engine::Ref<UI::Tutorial::TutorialLetterButton> key;
    engine::HandlerId id;
    // Runs on every way out of the loop's turn, cancellation included. The struct must not be
    // copied, as each copy would remove the same id.
    ~ReleaseListener() {
        if (key)
            key->PointerUp().Remove(id);
    }
};

}  // namespace

// The progress is asked anew for each letter, so what was filled during an earlier wait counts.
// With S already filled, "sand" guides A, N and D.
engine::Task<> ATutorialStep::GuideLettersAsync(const std::string& word) {
    const std::u16string letters = engine::ToUtf16(word);
    for (char16_t letter : letters) {
        int index = 0;
        if (!IsInsertedLetter(engine::ToUtf8(std::u16string(1, letter)), index))
            continue;
        engine::Ref<UI::Tutorial::TutorialLetterButton> key(GetTutorialLetterButton(index));
        if (!key)
            continue;
        // The flag is the wait's own, so a key that goes mid-wait leaves nothing behind to read.
        auto released = std::make_shared<bool>(false);
        // Added before the key is made touchable and before the finger fades in, so a release
        // during the fade is not lost: the wait below then finds the flag already set.
        ReleaseListener listener{key, key->PointerUp().Add([released](char16_t) { *released = true; })};
        key->SetActive(true);
        engine::Task<> show = ShowFingerForWord(key->GetPositionFrame());
        co_await show;
        std::function<bool()> isReleased = [released] { return *released; };
        engine::Task<> release = engine::WaitUntil(std::move(isReleased), _context.windowCancellation);
        co_await release;
        if (UI::Tutor::ClientTutorialFinger* finger = Finger())
            finger->DeactivateMoveAnimation();
        if (!key)
            continue;
        // The key is made untouchable before the hook runs, so an override gets a key whose
        // guiding is over.
        key->SetActive(false);
        OnGuidedKeyReleased(*key);
    }
}

}  // namespace Client::Scripts::Data::Tutorials
