#pragma once

#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Game {

// The racing challenge pop-over: a title, a description and two buttons that both only close it.
class PopoverWithoutBanner : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    static constexpr const char* KEY_TITLE = "racing_challenge_popup_title";
    static constexpr const char* KEY_DESCRIPTION = "racing_challenge_popup_desc";
    static constexpr const char* KEY_YES = "racing_challenge_popup_join";
    static constexpr const char* KEY_NO = "racing_challenge_end_popup_title";
    // The number the description names.
    static constexpr int kChallengeCount = 20;

    struct Parts {
        // Either button may be left out.
        engine::ui::Button* yesButton = nullptr;
        engine::ui::Button* noButton = nullptr;
        engine::ui::Text* titleText = nullptr;
        engine::ui::Text* descriptionText = nullptr;
        engine::ui::Text* yesButtonText = nullptr;
        engine::ui::Text* noButtonText = nullptr;
    };
    void SetParts(const Parts& parts);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // The buttons call the close action as the window's own, virtual one.
    BaseWindow* AsWindow() { return this; }

    engine::Ref<engine::ui::Button> _yesButton;
    engine::Ref<engine::ui::Button> _noButton;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _yesButtonText;
    engine::Ref<engine::ui::Text> _noButtonText;
};

}  // namespace Client::Game
