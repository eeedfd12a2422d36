#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "screens/widgets/buttons/IAppearable.h"
#include "screens/widgets/menu/MenuThemeViewData.h"
#include "ui/tooltips/KitTooltipDynamicData.h"
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"

// The main menu's parts that other screens' widgets fill: the theme card, the daily goals card, the class
// badge and the leaderboard place panel. The menu reaches each through one of these bases and works without
// it; the widget that derives from the base slots into the menu's template.
namespace Client::Widgets {

// The card of the current theme.
class AThemeEntryPointView : public engine::Component, public IAppearable {
  public:
    virtual void Initialize(const Scripts::Routing::MenuThemeViewData& data) = 0;
    // The card's own button, which offers the start-game pop-up; null when the card has none.
    virtual engine::ui::Button* Button() const = 0;
};

// The daily goals card.
class ADailyGoalsView : public engine::Component {
  public:
    using TooltipRequest =
        Orvanta::UI::Tooltips::KitTooltipDynamicData<Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent>;

    virtual void PrepareForAppearAnimation() = 0;
    virtual engine::Sequence Show(float duration, float delay, engine::Ease ease) = 0;
    virtual engine::Sequence Hide(float duration, float delay, engine::Ease ease) = 0;

    // Raised with the tooltip the card's info button asks its window to show.
    engine::Event<const TooltipRequest&>& OnOpenGoalsTooltip() { return _onOpenGoalsTooltip; }

  private:
    engine::Event<const TooltipRequest&> _onOpenGoalsTooltip;
};

// The player's class badge in the header.
class AClassBadge : public engine::Component {
  public:
    virtual void PrepareForAppearAnimation() = 0;
    virtual engine::Sequence Show() = 0;
    virtual engine::Sequence Hide() = 0;
};

// The player's leaderboard place and score in the header.
class APlaceLeaderboardPanel : public engine::Component {
  public:
    // Starts rolling the score to its new value; not awaited by the menu.
    virtual void StartScoreAnimation() = 0;
};

}  // namespace Client::Widgets
