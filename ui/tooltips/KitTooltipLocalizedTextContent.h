#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace Orvanta::UI::Tooltips {

// A tooltip's text content: the default content of every tooltip, and a content template of its own.
class KitTooltipLocalizedTextContent : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> tmpText;

    virtual void SetText(std::string text);
};

}  // namespace Orvanta::UI::Tooltips
