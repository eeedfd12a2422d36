#pragma once

#include "screens/widgets/currencies/CoinsPanel.h"
#include "screens/widgets/currencies/LivesCurrencyPanel.h"

namespace Client::Widgets {

// A coins panel and a lives panel switched on and off together; either may be missing.
class CurrenciesPanel : public engine::Component {
  public:
    void SetParts(CoinsPanel* coins, LivesCurrencyPanel* lives) {
        _coinsPanel = coins;
        _livesCurrencyPanel = lives;
    }
    CoinsPanel* Coins() const { return _coinsPanel.Get(); }
    LivesCurrencyPanel* Lives() const { return _livesCurrencyPanel.Get(); }

    void OnActivate();
    void OnDeactivate();

  private:
    engine::Ref<CoinsPanel> _coinsPanel;
    engine::Ref<LivesCurrencyPanel> _livesCurrencyPanel;
};

}  // namespace Client::Widgets
