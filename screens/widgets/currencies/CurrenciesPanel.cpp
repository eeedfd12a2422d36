/*
 * Passes activation and deactivation on to the coins panel first and the lives panel second,
 * skipping one that is not set.
 */
#include "screens/widgets/currencies/CurrenciesPanel.h"

namespace Client::Widgets {

void CurrenciesPanel::OnActivate() {
    if (_coinsPanel)
        _coinsPanel->OnActivate();
    if (_livesCurrencyPanel)
        _livesCurrencyPanel->OnActivate();
}

void CurrenciesPanel::OnDeactivate() {
    if (_coinsPanel)
        _coinsPanel->OnDeactivate();
    if (_livesCurrencyPanel)
        _livesCurrencyPanel->OnDeactivate();
}

}  // namespace Client::Widgets
