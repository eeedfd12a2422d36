#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ClientMigration::Scripts::UI::Elements::Tutorials {

// The lesson's four-step progress bar: step n of 4 fills n quarters and reads n; its end shows a check mark.
class TutorialProgress : public engine::Component {
  public:
    struct Parts {
        engine::ui::Image* progressBar = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        engine::ui::RectTransform* checkMark = nullptr;
    };
    static constexpr float DELTA = 0.25f;
    static constexpr float DURATION = 1.0f / 6;
    static constexpr engine::Color COLOR_WHITE = engine::Color::FromBytes(255, 255, 255, 255);
    static constexpr engine::Color COLOR_GREY = engine::Color::FromBytes(80, 100, 129, 255);

    TutorialProgress() = default;
    explicit TutorialProgress(const Parts& parts)
        : _progressBar(parts.progressBar),
          _progressText(parts.progressText),
          _canvasGroup(parts.canvasGroup),
          _checkMark(parts.checkMark) {}

    void SetProgress(int step);
    engine::Task<> SetProgressAsync(int step, engine::CancellationToken token = {});
    // Only a hidden bar is shown, only a shown one hidden.
    void ShowFast();
    void HideFast();
    engine::Task<> ShowAsync(engine::CancellationToken token = {});
    engine::Task<> HideAsync(engine::CancellationToken token = {});
    void SetColor(engine::Color color);
    void SetColorWhile(bool isWhite) { SetColor(isWhite ? COLOR_WHITE : COLOR_GREY); }
    // The number fades out and the check mark springs up in its place.
    engine::Task<> SetCompletedProgress(engine::CancellationToken token = {});

  private:
    engine::Ref<engine::ui::Image> _progressBar;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _checkMark;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Tutorials
