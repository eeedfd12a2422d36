/*
 * Turns the pop-up's buttons and links into an answer for the opener or a page in the browser.
 * Accept and close both go through Answer, while a link leaves the window open.
 */
#include "screens/windows/TermsWindow.h"

#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsManager.h"

namespace Client::Windows {

void TermsWindow::Awake() {
    if (_acceptButton)
        _acceptButton->OnClick().Add(this, &TermsWindow::OnAccept);
    // The lambda holds a bare this pointer, so OnDestroy has to remove it.
    if (_rules)
        _rules->OnLink.Add([this](std::string id) { OnLink(id); });
}

void TermsWindow::OnDestroy() {
    if (_acceptButton)
        _acceptButton->OnClick().Remove(this, &TermsWindow::OnAccept);
    if (_rules)
        _rules->OnLink.RemoveAll();
    BaseWindowAnimatedPosAlpha::OnDestroy();
}

void TermsWindow::Answer(bool accepted) {
    // The opener hears the answer before the window starts to close.
    if (_onClose)
        _onClose(accepted);
    Close();
}

void TermsWindow::OnAccept() {
    Answer(true);
}

void TermsWindow::OnCloseButtonClicked() {
    Answer(false);
}

void TermsWindow::OnLink(const std::string& linkId) {
    // Reported before the address is checked, so a refused page still counts as read.
    Orvanta::Analytics::AnalyticsManager::TermsAndPrivacyAction("read");
    if (auto page = _pages.PageFor(linkId)) {
        auto& opener = engine::App::Current().GetPlatform().urlOpener;
        if (opener)
            opener->OpenUrl(*page);
    }
}

}  // namespace Client::Windows
