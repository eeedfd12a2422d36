#pragma once

#include "engine/ui/Text.h"
#include "screens/widgets/panels/ATopPanel.h"

namespace Client::Widgets {

// The header of the game, daily, quiz and leaderboard screens: a back button and a title beside the settings
// button.
class DefaultTopPanel : public ATopPanel {
  public:
    void SetHeaderParts(engine::ui::Button* backButton, engine::ui::Text* titleText) {
        _backButton = backButton;
        _titleText = titleText;
    }
    engine::ui::Button* BackButton() const { return _backButton.Get(); }
    engine::ui::Text* TitleText() const { return _titleText.Get(); }

    // Stops the running slide and fade where they stand, then drops every button listener.
    void RemoveAllListeners() override;

  private:
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Text> _titleText;
};

}  // namespace Client::Widgets
