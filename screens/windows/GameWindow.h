#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Levels.pb.h"
#include "User.pb.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "gameplay/board/Caret.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/board/IWordsContainer.h"
#include "gameplay/board/LevelPhraseView.h"
#include "gameplay/common/ICommonGameWindow.h"
#include "keyboard/view/KeyboardView.h"
#include "screens/routing/MenuServices.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "screens/widgets/panels/DefaultTopPanel.h"
#include "screens/windows/IHintAnimation.h"
#include "ui/windows/BaseGameWindow.h"

namespace Client::Windows {

// The level board screen: the top panel, the phrase on a canvas of its own, the scrolling clue rows, the
// hint button and the keyboard. It builds the rows from the level, indexes every cell by its letter number,
// and serves the gameplay: operations that change the board, events when the player touches it.
class GameWindow : public Orvanta::UI::BaseGameWindow,
                   public Board::IWordsContainer,
                   public GameLifecycle::Data::ICommonGameWindow,
                   public engine::di::IInjectable {
  public:
    using FontSize = com::orvanta::quintavo::FontSize;
    // The placement the free-hint button opens the gift pop-over with.
    static constexpr const char* FREE_HINT_PLACEMENT = "game_free_hint";

    struct Parts {
        Animations::ConfettiAnimation* confettiAnimation = nullptr;
        Widgets::DefaultTopPanel* topPanel = nullptr;
        Board::LevelPhraseView* levelPhraseView = nullptr;
        engine::ui::ScrollRect* scrollRect = nullptr;
        engine::GameObject* scrollVertical = nullptr;
        ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* keyboardView = nullptr;
        Board::GameplayScrollElement* defaultRowTemplate = nullptr;
        Board::GameplayScrollElement* bigRowTemplate = nullptr;
        Board::GameWindowSeparator* separatorTemplate = nullptr;
        engine::ui::RectTransform* scrollContent = nullptr;
        engine::ui::RectTransform* scrollContainer = nullptr;
        Board::Caret* caret = nullptr;
        Widgets::ButtonWithBadge* hintButton = nullptr;
        // Shown while a hint gift is ready; optional.
        Widgets::ButtonWithBadge* freeHintButton = nullptr;
        engine::ui::RectTransform* buttonsOffsetForScroll = nullptr;
        engine::ui::Canvas* phraseCanvas = nullptr;
        engine::Component* hintAnimation = nullptr;  // an IHintAnimation
    };
    void SetParts(const Parts& parts);
    // The clue rows' templates, for a screen whose rows are of another kind.
    void SetRowTemplates(Board::GameplayScrollElement& defaultRow, Board::GameplayScrollElement& bigRow) {
        _defaultRowTemplate = defaultRow;
        _bigRowTemplate = bigRow;
    }

    engine::Event<Board::IWordContainer*, Board::IWordsContainer*>& OnWordFilled() override {
        return _onWordFilled;
    }
    engine::Event<Board::WordLetterView*>& OnLetterSelected() override { return _onLetterSelected; }
    engine::Event<Board::IWordContainer*>& OnWordSelected() override { return _onWordSelected; }
    engine::Event<FontSize>& OnFontChanged() override { return _onFontChanged; }
    engine::Event<Board::GameplayScrollElement*>& OnScrollSelected() override { return _onScrollSelected; }
    engine::Event<>& OnPlaySoundLetterClicked() override { return _onPlaySoundLetterClicked; }
    engine::Event<>& OnPlaySoundForWordSelected() override { return _onPlaySoundForWordSelected; }

    void Initialize(const com::orvanta::quintavo::ThemeLevel& level,
                    const Scripts::Data::DefaultLevelData& levelData, int countOfLetters, FontSize fontSize,
                    const std::string& title) override;
    Orvanta::UI::BaseGameWindow& Window() override { return *this; }
    void SetHintBadgeText(const std::string& text) override;
    // The gift pop-over the free-hint button opens, when the scope has one.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    // The free-hint button shows while a gift is ready, with the gift's count on its badge.
    void SetFreeHintBadgeActive(bool active) override;
    void SetFreeHintBadgeText(const std::string& text) override;
    Widgets::ButtonWithBadge* FreeHintButton() const { return _freeHintButton.Get(); }
    bool FreeHintBadgeActive() const { return _freeHintBadgeActive; }
    const std::string& FreeHintBadgeText() const { return _freeHintBadgeText; }
    void SetHintButtonColors(engine::Color background, engine::Color badgeFrame) override;
    engine::Task<> PulseHintButtonAsync(engine::Color background, engine::Color badgeFrame) override;
    // Completes at once when the screen has no hint animation.
    engine::Task<> PlayHintAnimationAsync(engine::ui::RectTransform& anchor) override;
    // True, changing nothing, when no cell carries the number; false when its letter is solved.
    bool SetLetterSymbol(int32_t number, const std::string& letter) override;
    bool RemoveLetterSymbol(int32_t number) override;
    void SetLetterViewsComplete(int32_t number) override;
    void HighlightAllLetterWithIndex(int32_t number) override;
    void UnHighlightAllLetterWithIndex(int32_t number) override;
    // Selects the next unfinished clue row after the selected one; with none selected, the first
    // unfinished row.
    void MoveToNextWord() override;
    void InitSelectElement(Board::IWordContainer& container, int letterIndex) override;
    void CorrectCaretPosition(const engine::ui::RectTransform& rect, bool isLetterEmpty) override;
    void ResetProgress(const Scripts::Data::DefaultLevelData& levelData) override;
    void ChangeFontOnScrollElements(FontSize size) override;
    // After one frame: the rows scroll only when they are taller than the view.
    virtual engine::Task<> SetScrollState();
    virtual void ScrollToElementIfRequired(Board::GameplayScrollElement* row);
    void ScrollToTopInstantly() override;
    void UnHighlightAfterWin(int32_t number) override;
    // Switched off once the level is won: from then on neither touches nor the back key reach the board.
    void SetGraphicsRaycasterEnabled(bool enabled) override;
    void OnCloseButtonClicked() override;
    engine::Task<> PlayConfettiAnimationAsync() override;
    virtual void CorrectSizeIfRequired(float scaleFactor);
    void OpenExitWindow(std::function<void()> onExitRequested, std::function<void()> onExitCanceled) override;
    void UnHighlightAllScrollElements();
    void DisableRedHighlightIfRequired() override;

    engine::Sequence Show() override;
    engine::Sequence Hide() override;

    Widgets::ButtonWithBadge* HintButton() const override { return _hintButton.Get(); }
    engine::ui::Button* SettingsButton() const override {
        return _topPanel ? _topPanel->SettingsButton() : nullptr;
    }
    ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView* KeyboardView() const override {
        return _keyboardView.Get();
    }
    IHintAnimation* HintAnimation() const;
    const std::vector<Board::IWordContainer*>& AllWordsContainers() const override {
        return _allWordContainersViews;
    }
    const std::vector<Board::GameplayScrollElement*>& AllScrollElements() const { return _scrollElements; }
    const std::unordered_map<int32_t, std::vector<Board::WordLetterView*>>& AllLetterViews() const override {
        return _allLetterViews;
    }
    Board::GameplayScrollElement* CurrentScrollElement() const { return _currentScrollElement; }
    FontSize CurrentFontSize() const { return _fontSize; }
    Board::LevelPhraseView& Phrase() const { return *_levelPhraseView; }
    Board::Caret& GetCaret() const { return *_caret; }
    engine::ui::ScrollRect& ClueScroll() const { return *_scrollRect; }
    engine::ui::Canvas* PhraseCanvas() const { return _phraseCanvas.Get(); }
    engine::ui::Canvas& Canvas() const { return *GetGameObject().GetComponent<engine::ui::Canvas>(); }

  protected:
    void OnDestroy() override;

  private:
    void CreateScrollElements(int count);
    // Once the rows have their new size: the row being played is scrolled back into view.
    engine::Task<> KeepCurrentRowInViewAsync();
    void InitQuestions(const std::vector<Scripts::Data::QuestionData>& questions);
    void InitPhraseView(const std::vector<std::vector<Scripts::Data::WordData>>& solution);
    void IndexLetters();
    void CallLetterSelected(Board::WordLetterView* cell);
    void HandleScrollElementSelectedByLetterClick(Board::GameplayScrollElement* row);
    void HandleScrollElementSelected(Board::GameplayScrollElement* row);
    const std::vector<Board::WordLetterView*>* CellsOf(int32_t number) const;
    bool UsesBigPreset(FontSize size) const;

    engine::Ref<Animations::ConfettiAnimation> _confettiAnimation;
    engine::Ref<Widgets::DefaultTopPanel> _topPanel;
    engine::Ref<Board::LevelPhraseView> _levelPhraseView;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _scrollVertical;
    engine::Ref<ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView> _keyboardView;
    engine::Ref<Board::GameplayScrollElement> _defaultRowTemplate;
    engine::Ref<Board::GameplayScrollElement> _bigRowTemplate;
    engine::Ref<Board::GameWindowSeparator> _separatorTemplate;
    engine::Ref<engine::ui::RectTransform> _scrollContent;
    engine::Ref<engine::ui::RectTransform> _scrollContainer;
    engine::Ref<Board::Caret> _caret;
    engine::Ref<Widgets::ButtonWithBadge> _hintButton;
    engine::Ref<Widgets::ButtonWithBadge> _freeHintButton;
    std::shared_ptr<Routing::IGiftPopover> _giftPopover;
    engine::Ref<engine::ui::RectTransform> _buttonsOffsetForScroll;
    engine::Ref<engine::ui::Canvas> _phraseCanvas;
    bool _takesInput = true;
    engine::Ref<engine::Component> _hintAnimation;

    // The window's own children, which live as long as the window.
    std::vector<Board::GameplayScrollElement*> _scrollElements;
    std::vector<engine::Ref<engine::ui::RectTransform>> _scrollElementRects;
    std::unordered_map<int32_t, std::vector<Board::WordLetterView*>> _allLetterViews;
    std::vector<Board::IWordContainer*> _allWordContainersViews;
    Board::GameplayScrollElement* _currentScrollElement = nullptr;
    FontSize _fontSize = FontSize::Default;
    bool _isNineOrMoreSymbolsInAnswer = false;
    bool _freeHintBadgeActive = false;
    std::string _freeHintBadgeText;

    engine::Event<Board::IWordContainer*, Board::IWordsContainer*> _onWordFilled;
    engine::Event<Board::WordLetterView*> _onLetterSelected;
    engine::Event<Board::IWordContainer*> _onWordSelected;
    engine::Event<FontSize> _onFontChanged;
    engine::Event<Board::GameplayScrollElement*> _onScrollSelected;
    engine::Event<> _onPlaySoundLetterClicked;
    engine::Event<> _onPlaySoundForWordSelected;
};

}  // namespace Client::Windows
