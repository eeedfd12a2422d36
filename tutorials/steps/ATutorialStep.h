#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Saves.pb.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "gameplay/rules/LettersMapping.h"
#include "screens/windows/TutorialWindow.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/module/TutorialObjectRegistry.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {
class KeyboardView;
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

  protected:
    const TutorialStepContext& Context() const { return _context; }

  private:
    TutorialStepContext _context;
};

}  // namespace Client::Scripts::Data::Tutorials
