#pragma once

#include "ui/tooltips/KitTooltipBase.h"
#include "ui/tooltips/KitTooltipDynamicData.h"

namespace Orvanta::UI::Tooltips {

// A tooltip shown at once, without animation or timer, that stays until its owner deactivates its object.
class KitTooltipStatic : public KitTooltipBase {
  public:
    template <class T>
    void Show(const KitTooltipDynamicData<T>& data) {
        GetGameObject().SetActive(true);
        InitContent(data);
        InitPosition(data);
    }
};

}  // namespace Orvanta::UI::Tooltips
