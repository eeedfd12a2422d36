/*
 * Hands a tooltip's string to its text component, which must be wired first.
 */
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"

namespace Orvanta::UI::Tooltips {

void KitTooltipLocalizedTextContent::SetText(std::string text) {
    tmpText->SetText(std::move(text));
}

}  // namespace Orvanta::UI::Tooltips
