#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/views/TutorialHelpPanel.h"
#include "tutorials/views/TutorialProgress.h"

namespace Client::Scripts::Data::Tutorials {

// The hint: the hint button lifted over everything and pointed at until tapped once. The gameplay's own
// hint listener, added before, reveals the letter; the step's then takes every listener off the button, so
// the hint is inert for the rest of the level.
class TutorialFourthStep final : public ATutorialStep {
  public:
    using ATutorialStep::ATutorialStep;

    int AnalyticsStepId() const override { return 4; }
    void Initialize() override;
    engine::Task<> RunStepAsync() override;
    engine::Task<> CleanupAsync() override;

    // On a phone at a layout scale factor of 1 or below: the help panel's anchored y when it sits between
    // the cut-out and the keyboard, lower when its text wraps past two lines and there is no room.
    static float HelpPanelY(float voidBottom, float keyboardTop, float panelHeight, bool wrapsPastTwoLines);

  private:
    void PlaceHelpPanel();

    engine::Ref<Client::Widgets::ButtonWithBadge> _boosterButton;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel> _helpPanel;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress> _progressPanel;
    engine::Ref<engine::ui::RectTransform> _keyboardPanel;
};

}  // namespace Client::Scripts::Data::Tutorials
