#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/windows/GameWindow.h"
#include "screens/windows/TutorialElements.h"

namespace Client::Windows {

// The first, guided level's board screen: the game screen without scrolling, holding the elements the
// tutorial steps drive. The elements belong to the tutorials; the window only hands them out.
class TutorialWindow : public GameWindow {
  public:
    struct TutorialParts {
        engine::Component* backgroundWithVoid = nullptr;  // an ITutorialBackground
        engine::Component* hintShadow = nullptr;
        engine::Component* inputHandler = nullptr;
        engine::Component* finger = nullptr;
        engine::ui::CanvasGroup* startPopupCg = nullptr;
        engine::ui::RectTransform* phraseRectTransform = nullptr;
        engine::ui::Button* startTutorialButton = nullptr;
    };
    void SetTutorialParts(const TutorialParts& parts);

    ITutorialBackground* BackgroundWithVoid() const;
    engine::Component* HintShadow() const { return _hintShadow.Get(); }
    engine::Component* InputHandler() const { return _inputHandler.Get(); }
    engine::Component* Finger() const { return _finger.Get(); }
    engine::ui::CanvasGroup* StartPopupCg() const { return _startPopupCg.Get(); }
    engine::ui::RectTransform* PhraseRectTransform() const { return _phraseRectTransform.Get(); }
    engine::ui::Button* StartTutorialButton() const { return _startTutorialButton.Get(); }
    Widgets::ButtonWithBadge* BoosterButton() const { return HintButton(); }
    engine::ui::RectTransform* KeyboardPanel() const;

    // The game screen's, then the background's base layer goes last among its siblings, above the board.
    void Initialize(const com::orvanta::quintavo::ThemeLevel& level,
                    const Scripts::Data::DefaultLevelData& levelData, int countOfLetters, FontSize fontSize,
                    const std::string& title) override;
    // The tutorial board never scrolls.
    engine::Task<> SetScrollState() override;
    void ScrollToElementIfRequired(Board::GameplayScrollElement* row) override {}
    // The keyboard is sent back from above the void first.
    engine::Sequence Hide() override;

  private:
    engine::Ref<engine::Component> _backgroundWithVoid;
    engine::Ref<engine::Component> _hintShadow;
    engine::Ref<engine::Component> _inputHandler;
    engine::Ref<engine::Component> _finger;
    engine::Ref<engine::ui::CanvasGroup> _startPopupCg;
    engine::Ref<engine::ui::RectTransform> _phraseRectTransform;
    engine::Ref<engine::ui::Button> _startTutorialButton;
};

}  // namespace Client::Windows
