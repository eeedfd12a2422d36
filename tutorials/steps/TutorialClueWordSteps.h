#pragma once

#include <string>

#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/views/TutorialHelpPanel.h"
#include "tutorials/views/TutorialProgress.h"

namespace Client::Scripts::Data::Tutorials {

// What the two steps that type a clue word key by key share: the keyboard, help panel and progress bar they
// lift, the word and its help text, the keys made untouchable after their release, and the clean-up.
class TutorialClueWordStep : public ATutorialStep {
  public:
    using ATutorialStep::ATutorialStep;

    void Initialize() override;
    engine::Task<> CleanupAsync() override;

    const std::string& Word() const { return _words; }

  protected:
    // The step of the word (1 or 2) and the text key of its help.
    virtual int WordStep() const = 0;
    virtual std::string HelpText() const = 0;
    // The cut-out on, the keyboard, help panel and progress bar in front.
    void Highlight();
    void RestartKeyboard();

    std::string _words;
    engine::Ref<engine::ui::RectTransform> _keyboardPanel;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel> _helpPanel;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress> _progressPanel;
};

// The first clue word: "tutorial_2" followed by the word.
class TutorialSecondStep final : public TutorialClueWordStep {
  public:
    using TutorialClueWordStep::TutorialClueWordStep;

    int AnalyticsStepId() const override { return 2; }
    engine::Task<> RunStepAsync() override;

  protected:
    int WordStep() const override { return 1; }
    std::string HelpText() const override;
};

// The second clue word: "tutorial_3" around the word; the progress bar shows at once.
class TutorialThirdStep final : public TutorialClueWordStep {
  public:
    using TutorialClueWordStep::TutorialClueWordStep;

    int AnalyticsStepId() const override { return 3; }
    engine::Task<> RunStepAsync() override;

  protected:
    int WordStep() const override { return 2; }
    std::string HelpText() const override;
};

}  // namespace Client::Scripts::Data::Tutorials
