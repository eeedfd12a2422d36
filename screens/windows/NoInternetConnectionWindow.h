#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "screens/windows/TryAgainWindow.h"

namespace Client::Windows {

// The no-connection pop-up: a picture, a description its opener sets for the place, and try again.
class NoInternetConnectionWindow : public TryAgainWindow {
  public:
    void SetDescriptionText(engine::ui::Text* description) { _description = description; }
    void SetDescription(const std::string& text) {
        if (_description)
            _description->SetText(text);
    }

  private:
    engine::Ref<engine::ui::Text> _description;
};

}  // namespace Client::Windows
