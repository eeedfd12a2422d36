/*
 * Builds the phrase from row and word templates, then keeps its rows fitted to the view's width
 * and, above four rows, gives it a window of limited height. SetParts must come before Init, which
 * relays the words' events outward and gathers the word and letter lists that later calls walk. A
 * change of width runs the same fitting again. Selection arrives through a word's cell event in
 * OnContainerLetterSelected, which records the current word; MoveToNextWord starts its search from
 * that record.
 */
#include "gameplay/board/LevelPhraseView.h"

#include <algorithm>

#include "gametools/ElementSizeHelper.h"
#include "gametools/UIExtensions.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Client::Board {

using Scripts::Data::WordData;

// With cells complete, wrongly filled and empty, the result is 2, since a filled cell is passed
// over while the word has gaps. Once the last cell is filled too and no lock is left, the result
// is 1, the first cell still to be corrected.
int FirstOpenLetterIndex(const WordView& word) {
    const bool filledAndUnlocked = word.FilledAndUnlocked();
    const auto& cells = word.LetterViews();
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i]->IsComplete() && (filledAndUnlocked || cells[i]->IsEmpty()))
            return static_cast<int>(i);
    return -1;
}

void LevelPhraseView::SetParts(const Parts& parts) {
    _scrollRect = parts.scrollRect;
    _scrollVertical = parts.scrollVertical;
    _dynamicShadowForScroll = parts.dynamicShadowForScroll;
    _scrollRectForDefaultSolution = parts.scrollRectForDefaultSolution;
    _scrollRectForBigSolution = parts.scrollRectForBigSolution;
    _currentContentVerticalLg = parts.contentVerticalLg;
    _contentVerticalLgBigSolution = parts.contentVerticalLgBigSolution;
    _rowTemplate = parts.rowTemplate;
    _wordContainerTemplate = parts.wordContainerTemplate;
    _simpleOffset = parts.simpleOffset;
    _rawsOffset = parts.rawsOffset;
    _topOffsetForBigSolution = parts.topOffsetForBigSolution;
    _rowHeightElement = parts.rowHeightElement;
    _phraseLayoutElement = parts.phraseLayoutElement;
    _fakeLevelPhraseViewLayoutElement = parts.fakeLevelPhraseViewLayoutElement;
}

// Must run once: it scales the templates in place, and the rows, the word count and the widest
// width build up across calls.
void LevelPhraseView::Init(const std::vector<std::vector<WordData>>& solution) {
    const int rowCount = static_cast<int>(solution.size());
    _scrolls = rowCount > MAX_COUNT_OF_ROWS_IN_PHRASE_WITHOUT_SCROLL;
    if (_scrolls) {
        // Later code reaches the content through this one reference, so rows, spacing and
        // scrolling follow the chosen layout.
        _currentContentVerticalLg = &*_contentVerticalLgBigSolution;
        _scrollRectForDefaultSolution->SetActive(false);
        _scrollRectForBigSolution->SetActive(true);
    }

    const float scaleFactor = Windows::ElementSizeHelper::ScaleFactor();
    // Both templates are corrected before they are used: a row cloned earlier would keep the
    // uncorrected height, while _rowHeight is read from the corrected template.
    _wordContainerTemplate->CorrectSizeIfRequired(scaleFactor);
    _wordViewFabric.emplace(&*_wordContainerTemplate);

    _allWordsViewContainers.clear();
    _rowRects.clear();
    _rowTemplate->CorrectSizeIfRequired(scaleFactor);
    engine::ui::RectTransform& content = engine::ui::RequireRectTransform(*_currentContentVerticalLg);
    for (const std::vector<WordData>& words : solution) {
        LevelPhraseRow& row = engine::Instantiate(*_rowTemplate, &content);
        SetShown(row, true);
        _rows.push_back(&row);
        _rowRects.emplace_back(&engine::ui::RequireRectTransform(row));
        for (size_t j = 0; j < words.size(); ++j) {
            PhraseWordViewContainer& container =
                _wordViewFabric->GetWordViewContainer(words[j], row.Content());
            // Offsets go between words only, so three words get two.
            if (j + 1 < words.size())
                engine::Instantiate(_simpleOffset->GetGameObject(), &row.Content()).SetActive(true);
            PhraseWordViewContainer* word = &container;
            container.OnLetterSelected().Add([this](WordLetterView* cell) { _onLetterSelected(cell); });
            container.OnPlayTapSound().Add([this] { _onPlayTapSound(); });
            container.OnLetterSelected().Add(
                [this, word](WordLetterView*) { OnContainerLetterSelected(word); });
            // The view passes itself along so that a listener knows which group the filled word
            // belongs to.
            container.OnWordFilled().Add([this](IWordContainer* filled) { _onWordFilled(filled, this); });
            row.WordsContainers().push_back(word);
            _allWordsViewContainers.push_back(word);
            ++_countOfWords;
        }
        // The rebuild comes before the measurement so that the width takes in the words just
        // added.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(row.Content());
        _widestRow = std::max(_widestRow, engine::ui::LayoutUtility::GetPreferredWidth(row.Content()));
    }
    // Kept apart because fitting overwrites the template's height; each later fit starts again
    // from this value.
    _rowHeight = _rowTemplate->RowLayoutElement().MinHeight();
    if (_rawsOffset)
        _rawsOffset->SetAsLastSibling();

    _allLetters.clear();
    for (const PhraseWordViewContainer* container : _allWordsViewContainers)
        for (WordLetterView* cell : container->AnswerLetterViews())
            _allLetters.push_back(cell);

    // Fitting comes first because the window's height is counted from the fitted row height. The
    // window is then sized even if the scale stayed at 1.
    FitRowsToWidth();
    if (_scrolls)
        FixHeightForScrolling();
}

// Before Init there are no rows, so the fit returns false and nothing is touched.
void LevelPhraseView::OnRectTransformDimensionsChange() {
    if (FitRowsToWidth() && _scrolls)
        FixHeightForScrolling();
}

bool LevelPhraseView::FitRowsToWidth() {
    const float width = Rect().GetRect().width;
    if (_rows.empty() || _widestRow <= 0 || width <= 0)
        return false;
    // A widest row of 1000 in a view of 800 gives 0.8; in a view of 1200 the result is capped at
    // 1, so rows shrink but never grow.
    const float scale = std::min(1.0f, width / _widestRow);
    // Below 1 a new width brings a new scale, and at 1 the rows need no widening, so an equal
    // scale means the sizes already set still hold.
    if (scale == _rowsScale)
        return false;
    _rowsScale = scale;
    // A row's content is as wide as the widest row, so its words stay centred, and is scaled back to the
    // row's width; the row's height follows. The template's height is what the scrolling window counts.
    const float height = _rowHeight * scale;
    _rowTemplate->RowLayoutElement().SetMinHeight(height);
    for (LevelPhraseRow* row : _rows) {
        row->RowLayoutElement().SetMinHeight(height);
        engine::ui::RectTransform& content = row->Content();
        // With 1000 and 800 the content is widened by 200, and the 0.8 scale brings its 1000 back
        // to 800.
        content.SetSizeDelta({scale < 1 ? _widestRow - width : 0, content.SizeDelta().y});
        content.SetLocalScale({scale, scale, 1});
    }
    return true;
}

void LevelPhraseView::FixHeightForScrolling() {
    _scrollRect->SetEnabled(true);
    _scrollVertical->SetActive(true);
    _dynamicShadowForScroll->SetActive(true);
    const float rows = static_cast<float>(MAX_COUNT_OF_ROWS_IN_PHRASE_WITHOUT_SCROLL);
    // With rows of 100, spacing of 10, a bottom offset of 20 and a top offset of 30, the height is
    // 400 + 40 + 20 + 30 = 490.
    const float height =
        rows * _rowHeightElement->MinHeight() + rows * _currentContentVerticalLg->Spacing() +
        static_cast<engine::ui::RectTransform&>(_scrollRectForBigSolution->GetTransform()).OffsetMin().y +
        _topOffsetForBigSolution->GetRect().height;
    engine::ui::RectTransform& phrase = engine::ui::RequireRectTransform(*_phraseLayoutElement);
    // Anchored along the parent's top edge with the pivot there too, the phrase extends downward
    // from it. The anchors are set first because the size call works from them.
    phrase.SetAnchorMin({0, 1});
    phrase.SetAnchorMax({1, 1});
    phrase.SetPivot({0.5f, 1});
    phrase.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
    // The phrase leaves its parent's layout, and the fake element holds the same height open in
    // its place.
    _phraseLayoutElement->SetIgnoreLayout(true);
    _fakeLevelPhraseViewLayoutElement->SetMinHeight(height);
    SetShown(*_fakeLevelPhraseViewLayoutElement, true);
}

void LevelPhraseView::OnContainerLetterSelected(PhraseWordViewContainer* container) {
    if (container == _currentWordContainer)
        return;
    // Raised before the highlight and the record change, so listeners still see the previous word
    // as current, and one that clears highlights does not undo the new one.
    _onWordSelected(container);
    container->Highlight();
    _currentWordContainer = container;
}

void LevelPhraseView::MoveToNextWord() {
    const int n = static_cast<int>(_allWordsViewContainers.size());
    int current = -1;
    for (int i = 0; i < n; ++i)
        if (_allWordsViewContainers[i] == _currentWordContainer)
            current = i;
    // With three words and the second current, the order is third, first, second. With no current
    // word, -1 makes the search start at the first.
    for (int k = 1; k <= n; ++k) {
        const int i = ((current + k) % n + n) % n;
        PhraseWordViewContainer* container = _allWordsViewContainers[i];
        if (container->GetWordView().Completed())
            continue;
        // When no letter is open, nothing is selected and the current word stays, but the row is
        // still scrolled to.
        const int letter = FirstOpenLetterIndex(container->GetWordView());
        if (letter >= 0)
            container->GetWordView().SelectLetter(letter);
        ScrollToWord(*container);
        return;
    }
}

void LevelPhraseView::ScrollToWord(const PhraseWordViewContainer& container) {
    // Rows are matched by word index; if none holds it, the first row is the target.
    const int32_t wordIndex = container.GetWordView().WordIndex();
    int rowIndex = 0;
    for (size_t r = 0; r < _rows.size(); ++r) {
        bool found = false;
        for (const PhraseWordViewContainer* word : _rows[r]->WordsContainers())
            found = found || word->GetWordView().WordIndex() == wordIndex;
        if (found) {
            rowIndex = static_cast<int>(r);
            break;
        }
    }
    Tools::Extensions::UIExtensions::MoveScrollToElementAsync(
        &*_scrollRect, &engine::ui::RequireRectTransform(*_currentContentVerticalLg), _rowRects, rowIndex,
        GetCancellationTokenOnDestroy(), true)
        .Forget();
}

// The emptied lists make later calls harmless: a move finds no words and a fit finds no rows.
void LevelPhraseView::OnDestroy() {
    _onPlayTapSound.RemoveAll();
    _rowRects.clear();
    _allWordsViewContainers.clear();
    _rows.clear();
    _allLetters.clear();
    _currentWordContainer = nullptr;
}

}  // namespace Client::Board
