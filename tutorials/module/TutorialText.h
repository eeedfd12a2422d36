#pragma once

#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Orvanta::Tutorials::UI::CanvasElements {

// A tutorial's text with a fade; a cancelled fade ends as cancelled.
class TutorialText : public engine::Component {
  public:
    TutorialText() = default;
    TutorialText(engine::ui::CanvasGroup& group, engine::ui::Text& text)
        : _canvasGroup(&group), _text(&text) {}

    void SetText(std::string text);
    // The key's translation in the current language; a missing key shows as the translation layer answers.
    void SetTextLocalized(std::string_view key);
    void ShowFast();
    void HideFast();
    engine::Task<> ShowAsync(float duration, engine::CancellationToken cancellation = {});
    engine::Task<> HideAsync(float duration, engine::CancellationToken cancellation = {});

  private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace Orvanta::Tutorials::UI::CanvasElements
