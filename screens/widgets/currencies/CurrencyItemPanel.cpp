/*
 * Keeps the parts the currency panels share, sends button clicks to the virtual OnClick and
 * repaints on activation. SetItemParts must come before Start, where the button is wired.
 */
#include "screens/widgets/currencies/CurrencyItemPanel.h"

namespace Client::Widgets {

void CurrencyItemPanel::SetItemParts(const Parts& parts) {
    _button = parts.button;
    _text = parts.text;
    _restoreTimerWrapper = parts.restoreTimerWrapper;
    _restoreTimerText = parts.restoreTimerText;
}

void CurrencyItemPanel::Start() {
    if (_button)
        _button->OnClick().Add(this, &CurrencyItemPanel::OnClick);
}

void CurrencyItemPanel::OnActivate() {
    UpdateView();
}

}  // namespace Client::Widgets
