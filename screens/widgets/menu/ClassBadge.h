#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/menu/MenuParts.h"
#include "services/classes/ClassesViewData.h"
#include "ui/tooltips/KitTooltipDynamicData.h"
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"

namespace Client::Widgets {

// The player's class emblem in the menu's header: the class picture in a ring of the class colour. Its button
// opens the classes screen; after a promotion it asks, once, for a tooltip naming the new class.
class ClassBadge : public AClassBadge {
  public:
    using TooltipRequest =
        Orvanta::UI::Tooltips::KitTooltipDynamicData<Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent>;
    // How far below the badge's lower edge the tooltip points.
    static constexpr float kTooltipGap = 18;

    void SetParts(engine::ui::Image* icon, engine::ui::Image* additionalIcon, engine::ui::Button* button) {
        _icon = icon;
        _additionalIcon = additionalIcon;
        _button = button;
    }

    // Shows or hides the whole badge; an inactive badge takes no content.
    void ActivatedBadge(bool active);
    void Initialize(const Scripts::DataManger::Services::BadgeInfoData& info);
    // Also takes the tooltip text and whether it is due, when the info names a class.
    void UpdatedBadge(const Scripts::DataManger::Services::BadgeInfoData& info);
    // Sends the tooltip request when one is due, then never again until the next promotion.
    void OpenTooltip();

    void PrepareForAppearAnimation() override;
    engine::Sequence Show() override;
    engine::Sequence Hide() override;

    engine::ui::Button* OpenClassesButton() const { return _button.Get(); }
    bool IsActive() const { return _isActive; }
    bool IsNeededShowTooltip() const { return _isNeededShowTooltip; }
    const std::string& TooltipText() const { return _tooltipText; }
    engine::Event<const TooltipRequest&>& OnOpenGoalsTooltip() { return _onOpenGoalsTooltip; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool BadgeActive() const;

    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _additionalIcon;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    std::string _tooltipText;
    bool _isNeededShowTooltip = false;
    bool _isActive = false;
    engine::Event<const TooltipRequest&> _onOpenGoalsTooltip;
};

}  // namespace Client::Widgets
