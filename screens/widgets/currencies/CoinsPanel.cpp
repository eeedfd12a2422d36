/*
 * Shows the coin balance and keeps it current: the panel repaints on start and on activation, then
 * follows the visible-value event through one subscription held until deactivation or destruction.
 */
#include "screens/widgets/currencies/CoinsPanel.h"

#include "gametools/CurrencyExtensions.h"

namespace Client::Widgets {

void CoinsPanel::InjectFrom(engine::di::IObjectResolver& resolver) {
    // The last manager in the list wins; with none, the panel keeps what Construct gave it.
    auto all = resolver.ResolveAll<Orvanta::Core::Coins::CoinCurrencyManager>();
    if (!all.empty())
        Construct(all.back());
}

void CoinsPanel::Start() {
    CurrencyItemPanel::Start();
    UpdateView();
}

void CoinsPanel::OnActivate() {
    UpdateView();
    // An id of 0 means not subscribed, so a repeated activation adds no second handler.
    if (_coins && _subscription == 0)
        _subscription =
            _coins->Data().OnVisibleChanged.Add([this](std::int32_t value) { UpdateViewFor(value); });
}

void CoinsPanel::OnDeactivate() {
    if (_coins && _subscription != 0)
        _coins->Data().OnVisibleChanged.Remove(_subscription);
    _subscription = 0;
}

void CoinsPanel::OnDestroy() {
    OnDeactivate();
}

void CoinsPanel::UpdateView() {
    GetGameObject().SetActive(true);
    if (_button)
        _button->SetInteractable(true);
    if (_text && _coins)
        _text->SetText(Tools::Extensions::CurrencyExtensions::ToCurrencyStringShort(_coins->Data().GetVisibleValue()));
}

void CoinsPanel::OnClick() {
    OnClickEvent.Invoke();
}

}  // namespace Client::Widgets
