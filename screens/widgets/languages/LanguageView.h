#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Languages {

// A language's row in the first-start language choice: the language's own name and a check mark that
// bounces in when the row is chosen and spins away when another is.
class LanguageView : public engine::Component {
  public:
    void SetParts(engine::ui::Text* title, engine::ui::Image* chooseImage, engine::ui::Button* chooseButton) {
        _title = title;
        _chooseImage = chooseImage;
        _chooseButton = chooseButton;
    }

    void Initialize(const std::string& title, Orvanta::Localizations::SystemLanguageOrvanta language);
    // Marks the row when it is the row's language, unmarks it otherwise; a row already so does nothing. The
    // animation is killed when the token is cancelled.
    void ChooseLanguage(Orvanta::Localizations::SystemLanguageOrvanta language,
                        engine::CancellationToken token);

    Orvanta::Localizations::SystemLanguageOrvanta Language() const { return _language; }
    bool IsChosen() const { return _isChoose; }
    engine::ui::Image* ChooseImage() const { return _chooseImage.Get(); }
    engine::ui::Button* ChooseButton() const { return _chooseButton.Get(); }
    const engine::Sequence& CurrentTween() const { return _currentTween; }

    engine::Event<Orvanta::Localizations::SystemLanguageOrvanta> OnChooseLanguage;
    engine::Event<> OnPlaySound;

  protected:
    void OnDestroy() override;

  private:
    void OnClick();
    void Check(engine::CancellationToken token);
    void Uncheck(engine::CancellationToken token);

    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Image> _chooseImage;
    engine::Ref<engine::ui::Button> _chooseButton;
    Orvanta::Localizations::SystemLanguageOrvanta _language =
        Orvanta::Localizations::SystemLanguageOrvanta::English;
    bool _isChoose = false;
    engine::Sequence _currentTween;
};

}  // namespace Client::Languages
