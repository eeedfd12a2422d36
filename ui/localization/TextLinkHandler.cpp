/*
 * Finds the Text on the handler's own object, asks it which link lies under the pointer, and
 * raises OnLink; without a Text, the click is ignored.
 */
#include "ui/localization/TextLinkHandler.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"

namespace Orvanta::Localizations {

void TextLinkHandler::OnPointerClick(engine::ui::PointerEventData& eventData) {
    auto* text = GetComponent<engine::ui::Text>();
    if (!text)
        return;
    int link = text->FindIntersectingLink(eventData.position);
    if (link < 0)
        return;
    OnLink.Invoke(text->LinkInfo()[link].GetLinkID());
}

}  // namespace Orvanta::Localizations
