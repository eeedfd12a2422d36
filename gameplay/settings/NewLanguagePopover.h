#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "model/SystemLanguageOrvanta.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Scripts::Game {

// Offers a language the game has newly learnt: a description naming it, a continue button that keeps the
// current language, and a change button that reports the new one. A map behind the text scrolls for ever.
class NewLanguagePopover : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    using SystemLanguageOrvanta = Orvanta::Localizations::SystemLanguageOrvanta;

    // The parts its layout wires; the map is optional.
    void SetParts(engine::ui::RawImage* mapImage, engine::ui::Text& descriptionText,
                  engine::ui::Text& continueButtonText, engine::ui::Button& continueButton,
                  engine::ui::Button& changeLanguageButton);

    void Initialize(SystemLanguageOrvanta newLanguage);

    engine::Event<SystemLanguageOrvanta>& OnChangeLanguage() { return _onChangeLanguage; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ChangeLanguage();

    engine::Ref<engine::ui::RawImage> _mapImage;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _continueButtonText;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<engine::ui::Button> _changeLanguageButton;
    SystemLanguageOrvanta _newLanguage = SystemLanguageOrvanta::English;
    engine::Tween _mapTween;
    engine::Event<SystemLanguageOrvanta> _onChangeLanguage;
};

}  // namespace Client::Scripts::Game
