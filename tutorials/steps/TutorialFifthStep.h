#pragma once

#include <string>

#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/views/TutorialHelpPanel.h"
#include "tutorials/views/TutorialProgress.h"

namespace Client::Scripts::Data::Tutorials {

// The phrase word: the caret put on the first open cell of the first phrase word not complete, its letters
// guided key by key; each guided key then loses its listeners and letter, so it types no more in this level.
// Its clean-up completes the progress bar and fades the whole background out.
class TutorialFifthStep final : public ATutorialStep {
  public:
    using ATutorialStep::ATutorialStep;

    int AnalyticsStepId() const override { return 5; }
    void Initialize() override;
    engine::Task<> RunStepAsync() override;
    engine::Task<> CleanupAsync() override;

    const std::string& Word() const { return _words; }

  protected:
    void OnGuidedKeyReleased(UI::Tutorial::TutorialLetterButton& key) override;

  private:
    void PutCaretOnPhrase();

    std::string _words;
    engine::Ref<Client::Widgets::ButtonWithBadge> _boosterButton;
    engine::Ref<engine::ui::RectTransform> _phraseRect;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel> _helpPanel;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress> _progressPanel;
    engine::Ref<engine::ui::RectTransform> _keyboardPanel;
};

}  // namespace Client::Scripts::Data::Tutorials
