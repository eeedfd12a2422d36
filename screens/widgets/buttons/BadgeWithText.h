/*
 * Declares a badge whose text and images are handed in from outside and held through references
 * that the setters check before use.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/AButtonBadge.h"

namespace Client::Widgets {

// A counter badge: a framed background with a number. Shown and hidden by switching its own object.
class BadgeWithText : public AButtonBadge {
  public:
    // Call this before SetBadgeText and SetFrameColor: until then they have nothing to act on and
    // silently drop the value, which is not applied later.
    void SetParts(engine::ui::Text* counterText, engine::ui::Image* badgeFrame,
                  engine::ui::Image* badgeBackground) {
        _counterText = counterText;
        _badgeFrame = badgeFrame;
        _badgeBackground = badgeBackground;
    }
    engine::ui::Image* BadgeFrame() const { return _badgeFrame.Get(); }
    engine::ui::Image* BadgeBackground() const { return _badgeBackground.Get(); }

    void DisableBadge() override;
    void EnableBadge();
    void SetBadgeText(const std::string& text);
    void SetFrameColor(engine::Color color);

  private:
    engine::Ref<engine::ui::Text> _counterText;
    engine::Ref<engine::ui::Image> _badgeFrame;
    engine::Ref<engine::ui::Image> _badgeBackground;
};

}  // namespace Client::Widgets
