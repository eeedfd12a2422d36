#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Orvanta::Localizations {

// Reports clicks on the links of its object's rich text ("<link=\"id\">...</link>") with the link's id; a
// click beside every link reports nothing. The engine's hit test works in screen pixels on every kind of
// canvas, so no camera is chosen here.
class TextLinkHandler : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    engine::Event<std::string> OnLink;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};

}  // namespace Orvanta::Localizations
