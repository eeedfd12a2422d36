/*
 * Builds the board from the level data and keeps all cells that share a letter number in step.
 * Initialize creates the rows, fills them and the phrase, and then indexes the cells; the
 * operations that take a number find their cells through that index. Touches on rows and phrase
 * come up through handlers that move the selection and raise the window's own events.
 * _currentScrollElement holds the selected clue row and is null while a phrase word is selected.
 * Work that depends on the layout waits a frame before it measures or scrolls.
 */
#include "screens/windows/GameWindow.h"

#include "gametools/ElementSizeHelper.h"
#include "gametools/UIExtensions.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "model/records/ChangeFontHelper.h"
#include "screens/windows/ExitGameWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

using Board::GameplayScrollElement;
using Board::IWordContainer;
using Board::WordLetterView;
using Scripts::Data::ChangeFontHelper;
using Scripts::Data::DefaultLevelData;

namespace {

// A size missing from the mapping falls back to the Default entry, so the mapping must hold
// Default.
int FontPoints(GameWindow::FontSize size) {
    const auto& mapping = ChangeFontHelper::FONT_SIZE_MAPPING();
    auto found = mapping.find(size);
    return found != mapping.end() ? found->second : mapping.at(GameWindow::FontSize::Default);
}

}  // namespace

// Has to run before Initialize, which dereferences the phrase view, the scroll content and the
// templates directly. Parts such as the hint button, the confetti and the phrase canvas may be
// null, and the methods that use them test for that.
void GameWindow::SetParts(const Parts& parts) {
    _confettiAnimation = parts.confettiAnimation;
    _topPanel = parts.topPanel;
    _levelPhraseView = parts.levelPhraseView;
    _scrollRect = parts.scrollRect;
    _scrollVertical = parts.scrollVertical;
    _keyboardView = parts.keyboardView;
    _defaultRowTemplate = parts.defaultRowTemplate;
    _bigRowTemplate = parts.bigRowTemplate;
    _separatorTemplate = parts.separatorTemplate;
    _scrollContent = parts.scrollContent;
    _scrollContainer = parts.scrollContainer;
    _caret = parts.caret;
    _hintButton = parts.hintButton;
    _buttonsOffsetForScroll = parts.buttonsOffsetForScroll;
    _phraseCanvas = parts.phraseCanvas;
    _hintAnimation = parts.hintAnimation;
}

// The part is held as a plain component, so the cast gives null both when there is none and when
// it is of another kind.
IHintAnimation* GameWindow::HintAnimation() const {
    return dynamic_cast<IHintAnimation*>(_hintAnimation.Get());
}

// Long answers force the big rows even at the default font: Default with the nine-symbol flag set
// gives true, and Default without it gives false.
bool GameWindow::UsesBigPreset(FontSize size) const {
    return size != FontSize::Default || _isNineOrMoreSymbolsInAnswer;
}

void GameWindow::Initialize(const com::orvanta::quintavo::ThemeLevel& level,
                            const DefaultLevelData& levelData, int countOfLetters, FontSize fontSize,
                            const std::string& title) {
    _fontSize = fontSize;
    _allLetterViews = {};
    // A negative count would turn into a huge unsigned size in reserve, so it is taken as 0.
    _allLetterViews.reserve(countOfLetters > 0 ? countOfLetters : 0);
    if (_topPanel && _topPanel->TitleText())
        _topPanel->TitleText()->SetText(title);
    // Must be set before the rows are created, because UsesBigPreset reads it to choose their
    // template.
    _isNineOrMoreSymbolsInAnswer = levelData.IsNineOrMoreSymbolsInAnswer;
    // The next steps depend on each other: the questions need the rows, and the index needs the
    // cells of both the rows and the phrase.
    CreateScrollElements(level.words_size());
    InitQuestions(levelData.QuestionDataList);
    InitPhraseView(levelData.Solution);
    IndexLetters();
    CorrectSizeIfRequired(ElementSizeHelper::ScaleFactor());
}

void GameWindow::CreateScrollElements(int count) {
    const GameplayScrollElement& rowTemplate =
        UsesBigPreset(_fontSize) ? *_bigRowTemplate : *_defaultRowTemplate;
    _scrollElementRects.clear();
    _scrollElementRects.reserve(count);
    Board::GameWindowSeparator* top = nullptr;
    const float scaleFactor = ElementSizeHelper::ScaleFactor();
    for (int k = 0; k < count; ++k) {
        GameplayScrollElement& row = engine::Instantiate(rowTemplate, &*_scrollContent);
        row.GetGameObject().SetActive(true);
        row.ChangeFontSize(FontPoints(_fontSize));
        row.CorrectSizeIfRequired(scaleFactor);
        _scrollElements.push_back(&row);
        _scrollElementRects.emplace_back(&engine::ui::RequireRectTransform(row));
        Board::GameWindowSeparator* bottom = nullptr;
        // Neighbouring rows share a separator and the outer edges have none. With three rows, row
        // 0 gets (null, A), row 1 gets (A, B) and row 2 gets (B, null).
        if (k + 1 < count) {
            bottom = &engine::Instantiate(*_separatorTemplate, &*_scrollContent);
            bottom->GetGameObject().SetActive(true);
        }
        row.SetSeparators(top, bottom);
        top = bottom;
    }
    // Moved only after the loop, since children added later could otherwise end up behind it.
    if (_buttonsOffsetForScroll)
        _buttonsOffsetForScroll->SetAsLastSibling();
}

void GameWindow::InitQuestions(const std::vector<Scripts::Data::QuestionData>& questions) {
    // Questions and rows are paired by position. If the counts differ, no row is filled or
    // subscribed, and Initialize carries on with the phrase.
    if (questions.size() != _scrollElements.size()) {
        engine::Log::Error(engine::Format("Questions count {0} does not match scroll elements count {1}",
                                          questions.size(), _scrollElements.size()));
        return;
    }
    const float scaleFactor = ElementSizeHelper::ScaleFactor();
    for (size_t i = 0; i < questions.size(); ++i) {
        GameplayScrollElement* row = _scrollElements[i];
        row->Init(questions[i], scaleFactor);
        // A letter click has two handlers: this one reports the cell and moves the caret, the next
        // one makes the row the current one.
        row->OnLetterSelected().Add([this](WordLetterView* cell) { CallLetterSelected(cell); });
        row->OnLetterSelected().Add(
            [this, row](WordLetterView*) { HandleScrollElementSelectedByLetterClick(row); });
        row->OnPlayTapSound().Add([this] { _onPlaySoundLetterClicked(); });
        row->OnSelected().Add(
            [this](GameplayScrollElement* selected) { HandleScrollElementSelected(selected); });
        // A clue row is reported with this window as its container, whereas a phrase word is
        // reported with the container the phrase passes along.
        row->OnWordFilled().Add([this](IWordContainer* filled) { _onWordFilled(filled, this); });
    }
}

void GameWindow::InitPhraseView(const std::vector<std::vector<Scripts::Data::WordData>>& solution) {
    Board::LevelPhraseView& phrase = *_levelPhraseView;
    phrase.Init(solution);
    phrase.OnLetterSelected().Add([this](WordLetterView* cell) { CallLetterSelected(cell); });
    phrase.OnWordFilled().Add(
        [this](IWordContainer* word, Board::IWordsContainer* container) { _onWordFilled(word, container); });
    phrase.OnWordSelected().Add([this](IWordContainer* word) {
        // Forgetting the row matters for the next click: HandleScrollElementSelectedByLetterClick
        // ignores the current row, so returning to the same row would otherwise not select it.
        _currentScrollElement = nullptr;
        UnHighlightAllScrollElements();
        _onWordSelected(word);
    });
    phrase.OnPlayTapSound().Add([this] { _onPlaySoundLetterClicked(); });
}

void GameWindow::IndexLetters() {
    // Row cells go in before phrase cells, and row cells numbered 0 are left out. If number 5
    // occurs in row 0 and in the phrase, its list is the row cell followed by the phrase cell.
    // SetLetterSymbol relies on this order when it walks the list.
    for (GameplayScrollElement* row : _scrollElements)
        for (WordLetterView* cell : row->AnswerLetterViews())
            if (cell->Index() != 0)
                _allLetterViews[cell->Index()].push_back(cell);
    for (WordLetterView* cell : _levelPhraseView->AllLetters())
        _allLetterViews[cell->Index()].push_back(cell);
    _allWordContainersViews.clear();
    _allWordContainersViews.reserve(_scrollElements.size() +
                                    _levelPhraseView->AllWordsViewContainers().size());
    for (GameplayScrollElement* row : _scrollElements)
        _allWordContainersViews.push_back(row);
    for (Board::PhraseWordViewContainer* word : _levelPhraseView->AllWordsViewContainers())
        _allWordContainersViews.push_back(word);
}

// Gives null for an unknown number and for an empty list, so callers may use front() on the
// result. The pointer leads into the index and must not be kept across another Initialize.
const std::vector<WordLetterView*>* GameWindow::CellsOf(int32_t number) const {
    auto found = _allLetterViews.find(number);
    return found == _allLetterViews.end() || found->second.empty() ? nullptr : &found->second;
}

bool GameWindow::SetLetterSymbol(int32_t number, const std::string& letter) {
    const auto* cells = CellsOf(number);
    if (!cells)
        return true;
    // The first cell speaks for the whole number, because SetLetterViewsComplete completes all its
    // cells together.
    if (cells->front()->IsComplete())
        return false;
    // Only the first UTF-16 unit is written, so "AB" sets A. An empty text is logged and changes
    // nothing.
    const std::u16string symbols = engine::ToUtf16(letter);
    if (symbols.empty()) {
        engine::Log::Error("No letter to set for number " + std::to_string(number));
        return false;
    }
    // Goes backwards through the index, so phrase cells receive the letter before the clue rows
    // do.
    for (auto cell = cells->rbegin(); cell != cells->rend(); ++cell)
        (*cell)->SetLetterSymbol(symbols.front());
    return true;
}

// Returns false when no cell carries the number or none had a symbol to remove. A solved letter
// gives true and stays in place.
bool GameWindow::RemoveLetterSymbol(int32_t number) {
    const auto* cells = CellsOf(number);
    if (!cells)
        return false;
    if (cells->front()->IsComplete())
        return true;
    int removed = 0;
    for (WordLetterView* cell : *cells)
        removed += cell->RemoveSymbol() ? 1 : 0;
    if (removed == 0)
        return false;
    // Taking a letter out can leave a word unfilled, so the red marks are checked again, but only
    // when something was removed.
    DisableRedHighlightIfRequired();
    return true;
}

void GameWindow::DisableRedHighlightIfRequired() {
    for (GameplayScrollElement* row : _scrollElements) {
        if (!row->RedHighlightIsEnable())
            continue;
        const Board::WordView& word = row->GetWordView();
        // The red highlight stays only while the word is filled and unlocked but not completed; a
        // single removed letter is enough to end it.
        if (word.Completed() || !word.FilledAndUnlocked())
            row->DisableRedHighlight();
    }
}

void GameWindow::SetLetterViewsComplete(int32_t number) {
    if (const auto* cells = CellsOf(number))
        for (WordLetterView* cell : *cells)
            cell->SetComplete();
}

void GameWindow::HighlightAllLetterWithIndex(int32_t number) {
    if (const auto* cells = CellsOf(number))
        for (WordLetterView* cell : *cells)
            cell->Highlight();
}

void GameWindow::UnHighlightAllLetterWithIndex(int32_t number) {
    if (const auto* cells = CellsOf(number))
        for (WordLetterView* cell : *cells)
            cell->UnHighlight();
}

void GameWindow::MoveToNextWord() {
    const int n = static_cast<int>(_scrollElements.size());
    int current = -1;
    for (int i = 0; i < n; ++i)
        if (_scrollElements[i] == _currentScrollElement)
            current = i;
    // Without a selected row every row is a candidate, the last one included.
    const int tries = current < 0 ? n : n - 1;
    GameplayScrollElement* found = nullptr;
    // Walks forward from the current row, wraps at the end and never returns to that row. With
    // four rows and row 2 current it tries 3, 0 and 1; with none current, -1 + k starts at row 0.
    // With no rows, tries is 0 and the modulo by n is not reached.
    for (int k = 1; k <= tries && !found; ++k) {
        GameplayScrollElement* row = _scrollElements[(current + k) % n];
        if (!row->GetWordView().Completed())
            found = row;
    }
    if (found)
        found->Select();
    // When every candidate is completed, found is null and the call does nothing.
    ScrollToElementIfRequired(found);
}

void GameWindow::SetHintBadgeText(const std::string& text) {
    if (_hintButton)
        _hintButton->SetBadgeText(text);
}

void GameWindow::SetHintButtonColors(engine::Color background, engine::Color badgeFrame) {
    if (!_hintButton)
        return;
    _hintButton->SetBackgroundColor(background, false);
    _hintButton->SetBadgeFrameColor(badgeFrame, false);
    _hintButton->SetFinishColor(badgeFrame, background);
}

engine::Task<> GameWindow::PulseHintButtonAsync(engine::Color background, engine::Color badgeFrame) {
    if (_hintButton)
        co_await _hintButton->AnimateBackgroundScaleAndColorAsync(background, badgeFrame);
}

engine::Task<> GameWindow::PlayHintAnimationAsync(engine::ui::RectTransform& anchor) {
    if (IHintAnimation* animation = HintAnimation())
        co_await animation->PlayAnimation(anchor);
}

void GameWindow::InitSelectElement(IWordContainer& container, int letterIndex) {
    container.GetWordView().SelectLetter(letterIndex);
    _caret->StartAnimation();
    // Phrase words are not in the scrolling list, so the cast gives null for them and only clue
    // rows scroll.
    if (auto* row = dynamic_cast<GameplayScrollElement*>(&container))
        ScrollToElementIfRequired(row);
}

void GameWindow::CorrectCaretPosition(const engine::ui::RectTransform& rect, bool isLetterEmpty) {
    _caret->CorrectCaretPosition(rect, isLetterEmpty);
}

void GameWindow::ResetProgress(const DefaultLevelData& levelData) {
    const auto& questions = levelData.QuestionDataList;
    for (size_t i = 0; i < _scrollElements.size() && i < questions.size(); ++i)
        _scrollElements[i]->ResetProgress(questions[i].WordData);
    // The solution is nested by phrase row while the containers form one flat list, so it is
    // flattened first. With rows of two and three words, container 3 gets the second word of the
    // second row.
    std::vector<const Scripts::Data::WordData*> words;
    for (const auto& row : levelData.Solution)
        for (const auto& word : row)
            words.push_back(&word);
    const auto& containers = _levelPhraseView->AllWordsViewContainers();
    if (words.size() < containers.size())
        engine::Log::Error("The phrase has " + std::to_string(containers.size()) + " words, the level data " +
                           std::to_string(words.size()));
    // Stops at the shorter list; containers without a matching word keep their state.
    for (size_t j = 0; j < containers.size() && j < words.size(); ++j)
        containers[j]->ResetProgress(*words[j]);
    if (!_scrollElements.empty())
        HandleScrollElementSelected(_scrollElements.front());
}

void GameWindow::ChangeFontOnScrollElements(FontSize size) {
    if (size == _fontSize)
        return;
    // The preset is swapped only when the change crosses Default in either direction. Between two
    // other sizes, or with a long answer, the rows are already on the big preset and only the
    // points change.
    const bool presetChanges =
        ((_fontSize == FontSize::Default) != (size == FontSize::Default)) && !_isNineOrMoreSymbolsInAnswer;
    for (GameplayScrollElement* row : _scrollElements) {
        if (presetChanges)
            row->SetPreset(size != FontSize::Default);
        row->ChangeFontSize(FontPoints(size));
    }
    // Stored before the event, so a listener that asks for CurrentFontSize gets the new size.
    _fontSize = size;
    _onFontChanged(size);
    SetScrollState().Forget();
    KeepCurrentRowInViewAsync().Forget();
}

engine::Task<> GameWindow::KeepCurrentRowInViewAsync() {
    // Resumed after SetScrollState, started first in the same frame, has put the list back at its top.
    engine::Task<> frame = engine::NextFrame(GetCancellationTokenOnDestroy());
    co_await frame;
    ScrollToElementIfRequired(_currentScrollElement);
}

engine::Task<> GameWindow::SetScrollState() {
    // Lets a frame pass so that the layout can settle before heights are read; the token ends the
    // wait if the window is destroyed.
    engine::Task<> frame = engine::NextFrame(GetCancellationTokenOnDestroy());
    co_await frame;
    engine::ui::ScrollRect& scroll = *_scrollRect;
    const float viewHeight = engine::ui::RequireRectTransform(scroll).GetRect().height;
    // Content of 900 in a view of 700 scrolls, while content of exactly 700 does not.
    const bool scrolls = _scrollContent->GetRect().height > viewHeight;
    scroll.SetEnabled(scrolls);
    if (_scrollVertical)
        _scrollVertical->SetActive(scrolls);
    _scrollContent->SetAnchoredPosition({0, 0});
}

void GameWindow::ScrollToElementIfRequired(GameplayScrollElement* row) {
    if (!row)
        return;
    int index = -1;
    for (size_t i = 0; i < _scrollElements.size(); ++i)
        if (_scrollElements[i] == row)
            index = static_cast<int>(i);
    // The index addresses _scrollElementRects, so that list has to keep the same order as
    // _scrollElements.
    Tools::Extensions::UIExtensions::MoveScrollToElementAsync(
        &*_scrollRect, &*_scrollContent, _scrollElementRects, index, GetCancellationTokenOnDestroy(), true)
        .Forget();
}

void GameWindow::ScrollToTopInstantly() {
    ScrollToElementIfRequired(_scrollElements.empty() ? nullptr : _scrollElements.front());
}

void GameWindow::UnHighlightAfterWin(int32_t number) {
    UnHighlightAllScrollElements();
    UnHighlightAllLetterWithIndex(number);
    _caret->KillTween();
    _caret->GetGameObject().SetActive(false);
}

void GameWindow::SetGraphicsRaycasterEnabled(bool enabled) {
    // Switching off the raycaster stops pointer input only, so the flag is kept for
    // OnCloseButtonClicked, which can also be reached without a touch.
    _takesInput = enabled;
    SetRaycasterEnabled(enabled);
}

void GameWindow::OnCloseButtonClicked() {
    if (_takesInput)
        BaseGameWindow::OnCloseButtonClicked();
}

engine::Task<> GameWindow::PlayConfettiAnimationAsync() {
    if (!_confettiAnimation)
        co_return;
    engine::Task<> shown = _confettiAnimation->ShowAsync(GetCancellationTokenOnDestroy());
    co_await shown;
}

void GameWindow::CorrectSizeIfRequired(float scaleFactor) {
    if (scaleFactor <= 1 || !_hintButton)
        return;
    engine::Transform& button = _hintButton->GetTransform();
    // Multiplies the current scale, so repeated calls add up: a factor of 1.2 applied twice gives
    // 1.44.
    button.SetLocalScale(button.LocalScale() * scaleFactor);
}

void GameWindow::OpenExitWindow(std::function<void()> onExitRequested, std::function<void()> onExitCanceled) {
    Orvanta::UI::WindowsManager* manager = Manager();
    if (!manager)
        return;
    // The lambda holds the two parameters by reference and moves them out, so it has to run once
    // and before this method returns.
    manager->Open<ExitGameWindow>([&](ExitGameWindow& window) {
        window.Initialize(std::move(onExitRequested), std::move(onExitCanceled));
    });
}

void GameWindow::UnHighlightAllScrollElements() {
    for (IWordContainer* container : _allWordContainersViews)
        container->UnHighlight();
}

void GameWindow::CallLetterSelected(WordLetterView* cell) {
    // Listeners hear of the cell before the caret moves to it.
    _onLetterSelected(cell);
    _caret->SetToLetter(*cell);
    cell->DisableQuestionIcon();
}

void GameWindow::HandleScrollElementSelectedByLetterClick(GameplayScrollElement* row) {
    // Another letter of the same row leaves the selection alone, so the word events are not raised
    // again.
    if (row == _currentScrollElement)
        return;
    // Clears the phrase's current word, so a clue row and a phrase word are not both selected.
    _levelPhraseView->SetCurrentWordToNull();
    UnHighlightAllScrollElements();
    _onWordSelected(row);
    // Must follow the general unhighlighting, which covers this row too. _currentScrollElement is
    // set after _onWordSelected but before _onScrollSelected, so only listeners of the latter
    // already see the new row.
    row->Highlight();
    _currentScrollElement = row;
    _onScrollSelected(row);
}

void GameWindow::HandleScrollElementSelected(GameplayScrollElement* row) {
    if (row != _currentScrollElement)
        _onPlaySoundForWordSelected();
    Board::WordView& word = row->GetWordView();
    int letter = Board::FirstOpenLetterIndex(word);
    // Goes to the first open letter; a negative index means there is none, and letter 0 is
    // selected instead.
    word.SelectLetter(letter >= 0 ? letter : 0);
}

engine::Sequence GameWindow::Show() {
    // The phrase has its own canvas, which is placed one step above the window: a window at order
    // 10 puts the phrase at 11.
    if (_phraseCanvas)
        _phraseCanvas->SetSortingOrder(SortingOrder() + 1);
    engine::Sequence sequence = BaseGameWindow::Show();
    // Whether the rows need scrolling is measured once the show sequence has completed.
    sequence.OnComplete([this] { SetScrollState().Forget(); });
    return sequence;
}

engine::Sequence GameWindow::Hide() {
    // Drops the phrase canvas one step below the window for the hide animation, for example from
    // 11 to 9 with the window at 10.
    if (_phraseCanvas)
        _phraseCanvas->SetSortingOrder(SortingOrder() - 1);
    return BaseGameWindow::Hide();
}

void GameWindow::OnDestroy() {
    BaseGameWindow::OnDestroy();
    // Listeners are dropped here, so none can be called through a destroyed window.
    _onWordFilled.RemoveAll();
    _onLetterSelected.RemoveAll();
    _onWordSelected.RemoveAll();
    _onFontChanged.RemoveAll();
    _onScrollSelected.RemoveAll();
    _onPlaySoundLetterClicked.RemoveAll();
    _onPlaySoundForWordSelected.RemoveAll();
    if (_hintButton)
        _hintButton->OnClick().RemoveAll();
    // A tween still running would go on working on a caret that is being torn down.
    if (_caret)
        _caret->KillTween();
    _scrollElementRects.clear();
    _scrollElements.clear();
}

}  // namespace Client::Windows
