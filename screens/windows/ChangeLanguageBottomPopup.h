#pragma once

#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/SystemLanguageOrvanta.h"
#include "screens/widgets/settings/LanguageView.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::Game {

// The levels-language choice: the language in use first, then every other offered language in list order.
// Accept is usable only while another language is selected; it reports the selection. The opener binds the
// close-all button.
class ChangeLanguageBottomPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    using SystemLanguageOrvanta = Orvanta::Localizations::SystemLanguageOrvanta;
    static constexpr const char* LANGUAGE_KEY = "lang_new_{0}";

    struct Parts {
        Settings::LanguageView* templateRow;  // placed in the content, where the copies go after it
        engine::ui::RectTransform* content;
        engine::ui::Button* acceptButton;
        engine::ui::Image* acceptImage;
        engine::ui::Button* closeAllButton;
        engine::ui::Button* closeButton;  // the window's own close button
    };
    void SetParts(const Parts& parts);

    void Init(SystemLanguageOrvanta current, const std::vector<SystemLanguageOrvanta>& languages);

    engine::Event<SystemLanguageOrvanta>& OnAcceptButtonClicked() { return _onAcceptButtonClicked; }
    engine::Event<>& OnPlaySound() { return _onPlaySound; }
    engine::ui::Button& CloseAllButton() const { return *_closeAllButton; }
    engine::ui::Button& AcceptButton() const { return *_acceptButton; }
    const std::vector<engine::Ref<Settings::LanguageView>>& Rows() const { return _languageViews; }

  protected:
    void OnDestroy() override;

  private:
    void CreateAndInitLanguageViews(const std::vector<SystemLanguageOrvanta>& languages);
    void InitRow(Settings::LanguageView& row, SystemLanguageOrvanta language);
    void HandleButtonClick(SystemLanguageOrvanta selected);
    void CallOnLanguageSelected();

    std::vector<engine::Ref<Settings::LanguageView>> _languageViews;
    engine::Ref<Settings::LanguageView> _templateRow;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<engine::ui::Image> _acceptImage;
    engine::Ref<engine::ui::Button> _closeAllButton;
    SystemLanguageOrvanta _currentLanguageView = SystemLanguageOrvanta::English;
    SystemLanguageOrvanta _currentAppLanguage = SystemLanguageOrvanta::English;
    engine::Event<SystemLanguageOrvanta> _onAcceptButtonClicked;
    engine::Event<> _onPlaySound;
};

}  // namespace Client::Scripts::Game
