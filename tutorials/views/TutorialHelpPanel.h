#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ClientMigration::Scripts::UI::Elements::Tutorials {

// A step's help text on a panel; touchable only while shown. A cancelled fade ends as cancelled.
class TutorialHelpPanel : public engine::Component {
  public:
    TutorialHelpPanel() = default;
    TutorialHelpPanel(engine::ui::CanvasGroup& group, engine::ui::Text& helpText)
        : _canvasGroup(&group), _helpText(&helpText) {}

    engine::ui::Text* HelpText() const { return _helpText.Get(); }
    engine::ui::RectTransform* RectTransform() const;
    void SetActive(bool isActive);
    engine::Task<> ShowAsync(float duration, engine::CancellationToken token = {});
    engine::Task<> HideAsync(float duration, engine::CancellationToken token = {});
    // Whether the text, laid out now, takes more than the given number of lines.
    bool IsTextMultiline(int line) const;

  private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _helpText;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Tutorials
