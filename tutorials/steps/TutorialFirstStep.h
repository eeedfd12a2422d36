#pragma once

#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "tutorials/steps/ATutorialStep.h"

namespace Client::Scripts::Data::Tutorials {

// The welcome: the start panel over the dimmed board until its button is tapped. The hint button stays
// hidden; the keyboard stays in front for the steps that follow.
class TutorialFirstStep final : public ATutorialStep {
  public:
    using ATutorialStep::ATutorialStep;

    int AnalyticsStepId() const override { return 1; }
    void Initialize() override;
    engine::Task<> RunStepAsync() override;
    engine::Task<> CleanupAsync() override;

  private:
    engine::Ref<Windows::TutorialWindow> _tutorialWindow;
    engine::Ref<Client::Widgets::ButtonWithBadge> _boosterButton;
    engine::Ref<engine::ui::CanvasGroup> _startPanel;
    engine::Ref<engine::ui::RectTransform> _phraseRect;
    engine::Ref<engine::ui::RectTransform> _keyboardPanel;
};

}  // namespace Client::Scripts::Data::Tutorials
