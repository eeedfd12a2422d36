#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::Game {

// The privacy choices: the privacy policy, the terms of use, the privacy preferences and deleting the
// account, with a back button. Its opener binds every button; closing it raises OnClose first.
class PrivacyBottomPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    struct Parts {
        engine::ui::Button* privacyPolicy;
        engine::ui::Button* termsOfUse;
        engine::ui::Button* privacyPreferences;
        engine::ui::Button* deleteAccount;
        engine::ui::Button* back;
        engine::ui::Button* close;  // the window's own close button
    };
    void SetParts(const Parts& parts);

    engine::Sequence Close() override;
    using BaseWindowAnimatedPos::Close;

    engine::Event<>& OnClose() { return _onClose; }
    engine::ui::Button& PrivacyPolicyButton() const { return *_privacyPolicyButton; }
    engine::ui::Button& TermsOfUseButton() const { return *_termsOfUseButton; }
    engine::ui::Button& PrivacyPreferencesButton() const { return *_privacyPreferencesButton; }
    engine::ui::Button& DeleteAccountButton() const { return *_deleteAccountButton; }
    engine::ui::Button& BackButton() const { return *_backButton; }
    engine::ui::Button& CloseButton() const { return *_ownCloseButton; }

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> _privacyPolicyButton;
    engine::Ref<engine::ui::Button> _termsOfUseButton;
    engine::Ref<engine::ui::Button> _privacyPreferencesButton;
    engine::Ref<engine::ui::Button> _deleteAccountButton;
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Button> _ownCloseButton;
    engine::Event<> _onClose;
};

}  // namespace Client::Scripts::Game
