#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "screens/windows/TryAgainWindow.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Windows {

// The no-connection pop-up: a picture, a description its opener sets for the place, and try again.
class NoInternetConnectionWindow : public TryAgainWindow {
  public:
    void SetDescriptionText(engine::ui::Text* description) { _description = description; }
    // The description shows the key's translation, across changes of language.
    void SetDescriptionKey(std::string key) {
        if (_description)
            Orvanta::Localizations::LocalizationText::Show(
                *_description, Orvanta::Localizations::Rule::Create(std::move(key)));
    }

  private:
    engine::Ref<engine::ui::Text> _description;
};

}  // namespace Client::Windows
