#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/currencies/CoinCurrencyManager.h"
#include "screens/widgets/currencies/CurrencyItemPanel.h"

namespace Client::Widgets {

// The coin balance: the short form of the coins' visible value, repainted on every visible change while
// the panel is active.
class CoinsPanel : public CurrencyItemPanel, public engine::di::IInjectable {
  public:
    // The coin currency of the container, when it has one.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<Orvanta::Core::Coins::CoinCurrencyManager> coins) {
        _coins = std::move(coins);
    }
    void SetRect(engine::ui::RectTransform* rect) { _rect = rect; }
    engine::ui::RectTransform* Rect() const { return _rect.Get(); }

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateView() override;

    engine::Event<> OnClickEvent;

  protected:
    void Start() override;
    void OnClick() override;
    void OnDestroy() override;

  private:
    void UpdateViewFor(std::int32_t) { UpdateView(); }

    engine::Ref<engine::ui::RectTransform> _rect;
    std::shared_ptr<Orvanta::Core::Coins::CoinCurrencyManager> _coins;
    engine::HandlerId _subscription = 0;
};

}  // namespace Client::Widgets
