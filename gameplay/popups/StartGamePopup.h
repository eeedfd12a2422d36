#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Game {

// The start-or-continue pop-up of the main game. Its opener binds the start button before Initialize, so
// the opener's handlers run before the pop-up's own analytics; the pop-up does not close itself on start.
class StartGamePopup : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    static constexpr const char* KEY_CONTINUE = "continue_but";
    static constexpr const char* KEY_NEW_GAME = "start_but";
    static constexpr const char* KEY_LEVEL = "level_n";
    static constexpr const char* KEY_DESCRIPTION_NEW = "start_game_text";
    static constexpr const char* KEY_DESCRIPTION_CONTINUE = "continue_game_text";

    struct Parts {
        engine::ui::Text* titleText = nullptr;
        engine::ui::Text* levelText = nullptr;
        engine::ui::Text* newGameText = nullptr;
        engine::ui::Text* descriptionText = nullptr;
        engine::ui::Button* startGameButton = nullptr;
        engine::ui::Button* exitButton = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::ui::Button* StartGameButton() const { return _startGameButton.Get(); }

    // The level names the level text and, where its text has a place for it, the description.
    void Initialize(long long level, bool hasProgress);
    void OnCloseButtonClicked() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    const char* PopupType() const;
    void SendStartPopupAction();
    void CancelButtonClicked();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Text> _newGameText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Button> _startGameButton;
    engine::Ref<engine::ui::Button> _exitButton;
    bool _hasProgress = false;
};

}  // namespace Client::Game
