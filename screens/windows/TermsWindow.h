#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "screens/windows/TermsPages.h"
#include "ui/localization/TextLinkHandler.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace Client::Windows {

// The terms-and-privacy pop-up: a text with the two links, accept and close. Its opener learns whether the
// player accepted; a link read is reported and opens its page in the system's browser.
class TermsWindow : public Orvanta::UI::BaseWindowAnimatedPosAlpha {
  public:
    void SetParts(engine::ui::Button* acceptButton, Orvanta::Localizations::TextLinkHandler* rules) {
        _acceptButton = acceptButton;
        _rules = rules;
    }
    void SetPages(TermsPages pages) { _pages = std::move(pages); }
    engine::ui::Button* AcceptButton() const { return _acceptButton.Get(); }

    // onClose gets true when the player accepted, false when the window was closed otherwise.
    void Initialize(std::function<void(bool)> onClose) { _onClose = std::move(onClose); }

    // The close button (and the back key).
    void OnCloseButtonClicked() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnAccept();
    void OnLink(const std::string& linkId);
    void Answer(bool accepted);

    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<Orvanta::Localizations::TextLinkHandler> _rules;
    TermsPages _pages;
    std::function<void(bool)> _onClose;
};

}  // namespace Client::Windows
