/*
 * Hands the popup's buttons to its opener and announces a close before the base window acts on it.
 */
#include "gameplay/settings/PrivacyBottomPopup.h"

namespace Client::Scripts::Game {

void PrivacyBottomPopup::SetParts(const Parts& parts) {
    _privacyPolicyButton = parts.privacyPolicy;
    _termsOfUseButton = parts.termsOfUse;
    _privacyPreferencesButton = parts.privacyPreferences;
    _deleteAccountButton = parts.deleteAccount;
    _backButton = parts.back;
    // The close button is kept twice: here for the accessor, and in the base window through
    // SetCloseButton.
    _ownCloseButton = parts.close;
    SetCloseButton(parts.close);
}

engine::Sequence PrivacyBottomPopup::Close() {
    _onClose.Invoke();
    return BaseWindowAnimatedPos::Close();
}

// Listeners are dropped before the base window is torn down.
void PrivacyBottomPopup::OnDestroy() {
    _onClose.RemoveAll();
    BaseWindowAnimatedPos::OnDestroy();
}

}  // namespace Client::Scripts::Game
