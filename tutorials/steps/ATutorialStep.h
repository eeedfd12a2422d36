#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Saves.pb.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/rules/LettersMapping.h"
#include "screens/windows/TutorialWindow.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/module/TutorialObjectRegistry.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
class KeyboardView;
}
namespace Client::UI::Tutorial {
class TutorialLetterButton;
}
namespace Client::UI::Tutor {
class ClientTutorialFinger;
}

namespace Client::Scripts::Data::Tutorials {

// What a step of the first level's lesson works with. The data service is absent for the first step; the
// token is cancelled when the tutorial window's canvas goes.
struct TutorialStepContext {
    Windows::TutorialWindow* tutorialWindow = nullptr;
    std::shared_ptr<Orvanta::Tutorials::TutorialObjectRegistry> tutorialObjectRegistry;
    std::shared_ptr<Client::Tutorials::TutorialDataService> tutorialDataService;
    ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* keyboardView = nullptr;
    com::orvanta::quintavo::ThemeLevelProgressData* themeLevelProgressData = nullptr;
    const Gameplay::LettersMapping* lettersMapping = nullptr;
    engine::CancellationToken windowCancellation;
};

// A step of the first level's lesson. It is made for one run of the level, initialised right before it
// runs, and done once it sets IsCompleted itself; its clean-up then runs to its end before the next step.
class ATutorialStep {
  public:
    static constexpr const char* KEYBOARD_ID = "keyboard";
    static constexpr const char* PHRASE_ID = "phrase";
    static constexpr const char* HINT_ID = "hint";
    static constexpr const char* PROGRESS_ID = "progress";
    static constexpr const char* HELP_KEYBOARD = "tutorial_keyboard";
    static constexpr const char* HELP_KEYBOARD_LEFT = "tutorial_keyboard_left";
    static constexpr const char* HELP_PHRASE = "tutorial_phrase";
    static constexpr const char* HELP_PHRASE_UNDER = "tutorial_phrase_under";
    static constexpr float FINGER_FADE_DURATION = 1.0f / 6;
    static constexpr float FINGER_MOVE_DURATION = 0.5f;
    static constexpr float FINGER_MOVE_DISTANCE = 50;
    // Nearer than this to the screen's right edge the finger is mirrored.
    static constexpr float SCREEN_EDGE_MARGIN = 150;
    // The finger draws this many sorting steps above the window, over everything a step lifts.
    static constexpr int FINGER_ORDER_OFFSET = 10;

    explicit ATutorialStep(TutorialStepContext context) : _context(std::move(context)) {}
    virtual ~ATutorialStep() = default;

    bool IsCompleted = false;

    virtual int AnalyticsStepId() const = 0;
    virtual void Initialize() {}
    virtual engine::Task<> RunStepAsync() = 0;
    virtual engine::Task<> CleanupAsync() { return engine::Task<>::CompletedTask(); }

    // row = id / 100, col = id mod 100; true for id ≥ 0 with row below 4 and col below 12 (0 and 0 for a
    // negative id).
    static bool TryParseSimpleId(int id, int& row, int& col);
    // Whether the letter of the word still has to be typed: it has a number that is neither completed nor
    // filled in the level's progress. index is then its key on the current keyboard (-1 when none has it).
    bool IsInsertedLetter(const std::string& letter, int& index) const;

    // The help panel of a letter to type: on the phrase where the layout is grown, else on the keyboard.
    static const char* GetTooltipKeyForLetterInput();
    // The hint's help panel: on the keyboard on a tablet, on the phrase where the layout is grown, else
    // left of the keyboard.
    static const char* GetTooltipKeyForHint();
    static const char* GetTooltipKeysForFinalStep() { return HELP_PHRASE_UNDER; }

    // Lifts the object above the dimmed background (once: an object with its own canvas stays as it is), or
    // takes back the canvas it was lifted with. Nothing for none.
    void SetBringToFront(engine::ui::RectTransform* rectTransform, bool bringToFront) const;
    // One sorting step more for an object with its own canvas.
    static void AddCanvasScale(engine::ui::RectTransform* rectTransform);
    // The finger at the world position, mirrored near the screen's right edge: faded in, then bobbing, not
    // awaited. The window canvas's going cancels the waits.
    engine::Task<> ShowFingerForWord(engine::Vector3 position) const;
    engine::Task<> HideFinger() const;
    // The key with that id (row × 100 + column) when it is a tutorial key; an id out of range selects the key
    // at row 0, column 0. None when the keyboard has no such key.
    UI::Tutorial::TutorialLetterButton* GetTutorialLetterButton(int letterId) const;
    // Guides the player through the word's letters still to be typed, one key at a time: the key is made
    // touchable and pointed at until it is released, then made untouchable again (OnGuidedKeyReleased
    // follows). A letter typed already, or met again, is skipped. Ends early, cancelled, with the window's
    // canvas; a key that goes meanwhile is not touched.
    engine::Task<> GuideLettersAsync(const std::string& word);

  protected:
    const TutorialStepContext& Context() const { return _context; }
    UI::Tutor::ClientTutorialFinger* Finger() const;
    // After a guided key's release, before the next letter.
    virtual void OnGuidedKeyReleased(UI::Tutorial::TutorialLetterButton& key) {}

  private:
    TutorialStepContext _context;
};

}  // namespace Client::Scripts::Data::Tutorials
