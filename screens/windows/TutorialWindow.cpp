/*
 * Adds the tutorial's layering to the game screen: Initialize and Hide look up the background,
 * adjust its layers or the keyboard's, and leave the rest to GameWindow.
 */
#include "screens/windows/TutorialWindow.h"

namespace Client::Windows {

void TutorialWindow::SetTutorialParts(const TutorialParts& parts) {
    _backgroundWithVoid = parts.backgroundWithVoid;
    _hintShadow = parts.hintShadow;
    _inputHandler = parts.inputHandler;
    _finger = parts.finger;
    _startPopupCg = parts.startPopupCg;
    _phraseRectTransform = parts.phraseRectTransform;
    _startTutorialButton = parts.startTutorialButton;
}

ITutorialBackground* TutorialWindow::BackgroundWithVoid() const {
    // Null both when the reference is unset and when the component is not an ITutorialBackground,
    // so callers check the result.
    return dynamic_cast<ITutorialBackground*>(_backgroundWithVoid.Get());
}

engine::ui::RectTransform* TutorialWindow::KeyboardPanel() const {
    auto* keyboard = KeyboardView();
    // Null without a keyboard view, and Hide then skips the send-back.
    return keyboard ? &engine::ui::RequireRectTransform(*keyboard) : nullptr;
}

void TutorialWindow::Initialize(const com::orvanta::quintavo::ThemeLevel& level,
                                const Scripts::Data::DefaultLevelData& levelData, int countOfLetters,
                                FontSize fontSize, const std::string& title) {
    GameWindow::Initialize(level, levelData, countOfLetters, fontSize, title);
    if (ITutorialBackground* background = BackgroundWithVoid())
        background->BaseLayer().SetAsLastSibling();
}

engine::Task<> TutorialWindow::SetScrollState() {
    // The override stays a coroutine, so callers can still await it, but its body does nothing.
    co_return;
}

engine::Sequence TutorialWindow::Hide() {
    ITutorialBackground* background = BackgroundWithVoid();
    if (engine::ui::RectTransform* keyboard = KeyboardPanel(); keyboard && background)
        background->SendBack(*keyboard);
    return GameWindow::Hide();
}

}  // namespace Client::Windows
