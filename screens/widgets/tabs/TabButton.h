#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/AButtonBadge.h"

namespace Client::Tabs {

// The colours of a tab button's label or icon, one per look.
struct TabButtonColors {
    engine::Color normal = engine::Color::White();
    engine::Color highlighted = engine::Color::White();
    engine::Color pressed = engine::Color::White();
    engine::Color disabled = engine::Color::White();
};

// The button of one tab. The current tab shows the highlighted look (its selection marker on, its badge
// cleared), another tab the normal look, a locked tab the disabled look and takes no clicks.
class TabButton : public engine::ui::Button {
  public:
    TabButtonColors textColors;
    TabButtonColors iconColors;

    void SetParts(engine::ui::Text* buttonTitle, engine::ui::Graphic* icon, Widgets::AButtonBadge* badge,
                  engine::ui::Image* enableImage) {
        _buttonTitle = buttonTitle;
        _icon = icon;
        _badge = badge;
        _enableImage = enableImage;
    }

    bool ActiveTab() const { return _activeTab; }
    void SetActiveTab(bool active);
    bool LockTab() const { return _lockTab; }
    void SetLockTab(bool locked);

    void UpdateState();
    // The label and icon in the current tab's colours when active, the normal ones otherwise.
    void UpdateColors();

  protected:
    void DoStateTransition(engine::ui::SelectionState state, bool instant) override;

  private:
    void ApplyColors(engine::ui::SelectionState state);

    engine::Ref<engine::ui::Text> _buttonTitle;
    engine::Ref<engine::ui::Graphic> _icon;
    engine::Ref<Widgets::AButtonBadge> _badge;
    engine::Ref<engine::ui::Image> _enableImage;
    bool _activeTab = false;
    bool _lockTab = false;
};

}  // namespace Client::Tabs
