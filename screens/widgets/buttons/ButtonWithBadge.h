#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/widgets/buttons/BadgeWithText.h"

namespace Client::Widgets {

// A button with a background, a frame and a counter badge (the game screen's hint button). Its colour and
// badge setters act only while the button is interactable, unless told to ignore that, so a look set during
// the cooldown pulse does not undo the pulse's inactive colours.
class ButtonWithBadge : public engine::ui::Button {
  public:
    ButtonWithBadge();

    void SetParts(BadgeWithText* badge, engine::ui::Image* backgroundImage, engine::ui::Image* frameImage) {
        _badgeWithText = badge;
        _backgroundImage = backgroundImage;
        _frameImage = frameImage;
    }

    void SetBadgeText(const std::string& text);
    void SetBackgroundColor(engine::Color color, bool ignoreInteractable);
    void SetFrameColor(engine::Color color);
    void SetBadgeFrameColor(engine::Color color, bool ignoreInteractable);
    void EnableBadge();
    void DisableBadge();
    // The colours the pulse ends with.
    void SetFinishColor(engine::Color badgeFinishColor, engine::Color backgroundFinishColor);

    // The cooldown pulse: non-interactable in the inactive colours, the background swells to 1.5 and back
    // twice (0.5 s), half a second more, then interactable again in the finish colours. Destroying the button
    // ends it as cancelled where it stands.
    engine::Task<> AnimateBackgroundScaleAndColorAsync(engine::Color bgInActiveColor,
                                                       engine::Color badgeInActiveColor);

  private:
    engine::Ref<BadgeWithText> _badgeWithText;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::ui::Image> _frameImage;
    engine::Color _backgroundFinishAnimationColor;
    engine::Color _badgeFinishAnimationColor;
};

}  // namespace Client::Widgets
