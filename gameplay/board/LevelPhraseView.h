#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/board/IWordsContainer.h"
#include "gameplay/board/LevelPhraseRow.h"
#include "gameplay/board/PhraseWordViewContainer.h"
#include "gameplay/board/WordViewFabric.h"

namespace Client::Board {

// The phrase area: the hidden phrase as rows of words, laid out as given. Up to four rows show whole; more
// show in a scrolling window four rows high. When the widest row is wider than the view, every row shrinks
// alike until it fits, and follows the view's width from then on.
class LevelPhraseView : public engine::Component,
                        public IWordsContainer,
                        public engine::ui::IRectTransformDimensionsListener {
  public:
    static constexpr int MAX_COUNT_OF_ROWS_IN_PHRASE_WITHOUT_SCROLL = 4;

    struct Parts {
        engine::ui::ScrollRect* scrollRect = nullptr;
        engine::GameObject* scrollVertical = nullptr;
        engine::GameObject* dynamicShadowForScroll = nullptr;
        engine::GameObject* scrollRectForDefaultSolution = nullptr;
        engine::GameObject* scrollRectForBigSolution = nullptr;
        engine::ui::VerticalLayoutGroup* contentVerticalLg = nullptr;
        engine::ui::VerticalLayoutGroup* contentVerticalLgBigSolution = nullptr;
        LevelPhraseRow* rowTemplate = nullptr;
        PhraseWordViewContainer* wordContainerTemplate = nullptr;
        engine::ui::RectTransform* simpleOffset = nullptr;
        engine::ui::RectTransform* rawsOffset = nullptr;
        engine::ui::RectTransform* topOffsetForBigSolution = nullptr;
        engine::ui::LayoutElement* rowHeightElement = nullptr;
        engine::ui::LayoutElement* phraseLayoutElement = nullptr;
        engine::ui::LayoutElement* fakeLevelPhraseViewLayoutElement = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Event<IWordContainer*>& OnWordSelected() { return _onWordSelected; }
    engine::Event<WordLetterView*>& OnLetterSelected() { return _onLetterSelected; }
    engine::Event<IWordContainer*, IWordsContainer*>& OnWordFilled() { return _onWordFilled; }
    engine::Event<>& OnPlayTapSound() { return _onPlayTapSound; }

    // Lays the phrase out, once: the rows, each the list of its words in reading order.
    void Init(const std::vector<std::vector<Scripts::Data::WordData>>& solution);
    // Selects the next unsolved phrase word after the current one (the current one last) and scrolls to
    // its row; nothing when every word is solved.
    void MoveToNextWord() override;
    void SetCurrentWordToNull() { _currentWordContainer = nullptr; }

    const std::vector<PhraseWordViewContainer*>& AllWordsViewContainers() const {
        return _allWordsViewContainers;
    }
    const std::vector<WordLetterView*>& AllLetters() const { return _allLetters; }
    int CountOfWords() const { return _countOfWords; }
    const std::vector<LevelPhraseRow*>& Rows() const { return _rows; }
    PhraseWordViewContainer* CurrentWordContainer() const { return _currentWordContainer; }
    bool Scrolls() const { return _scrolls; }
    engine::ui::RectTransform& Rect() const { return engine::ui::RequireRectTransform(*this); }
    engine::ui::ScrollRect& ScrollRect() const { return *_scrollRect; }
    engine::GameObject& ScrollVertical() const { return *_scrollVertical; }
    engine::GameObject& DynamicShadowForScroll() const { return *_dynamicShadowForScroll; }
    engine::ui::LayoutElement& PhraseLayoutElement() const { return *_phraseLayoutElement; }
    engine::ui::LayoutElement& FakeLayoutElement() const { return *_fakeLevelPhraseViewLayoutElement; }
    // The scale of the rows: 1 while the widest row fits the view's width, else the share of it that fits.
    float RowsScale() const { return _rowsScale; }

    void OnRectTransformDimensionsChange() override;

  protected:
    void OnDestroy() override;

  private:
    void OnContainerLetterSelected(PhraseWordViewContainer* container);
    void ScrollToWord(const PhraseWordViewContainer& container);
    void FixHeightForScrolling();
    // Scales the rows for the view's current width; false when the scale stays as it was.
    bool FitRowsToWidth();

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _scrollVertical;
    engine::Ref<engine::GameObject> _dynamicShadowForScroll;
    engine::Ref<engine::GameObject> _scrollRectForDefaultSolution;
    engine::Ref<engine::GameObject> _scrollRectForBigSolution;
    engine::Ref<engine::ui::VerticalLayoutGroup> _currentContentVerticalLg;
    engine::Ref<engine::ui::VerticalLayoutGroup> _contentVerticalLgBigSolution;
    engine::Ref<LevelPhraseRow> _rowTemplate;
    engine::Ref<PhraseWordViewContainer> _wordContainerTemplate;
    engine::Ref<engine::ui::RectTransform> _simpleOffset;
    engine::Ref<engine::ui::RectTransform> _rawsOffset;
    engine::Ref<engine::ui::RectTransform> _topOffsetForBigSolution;
    engine::Ref<engine::ui::LayoutElement> _rowHeightElement;
    engine::Ref<engine::ui::LayoutElement> _phraseLayoutElement;
    engine::Ref<engine::ui::LayoutElement> _fakeLevelPhraseViewLayoutElement;

    std::optional<WordViewFabric> _wordViewFabric;
    // The view's own children, which live as long as the view.
    std::vector<LevelPhraseRow*> _rows;
    std::vector<engine::Ref<engine::ui::RectTransform>> _rowRects;
    std::vector<PhraseWordViewContainer*> _allWordsViewContainers;
    std::vector<WordLetterView*> _allLetters;
    PhraseWordViewContainer* _currentWordContainer = nullptr;
    int _countOfWords = 0;
    bool _scrolls = false;
    // The widest row's own width and the rows' height, both before any fitting.
    float _widestRow = 0;
    float _rowHeight = 0;
    float _rowsScale = 1;

    engine::Event<IWordContainer*> _onWordSelected;
    engine::Event<WordLetterView*> _onLetterSelected;
    engine::Event<IWordContainer*, IWordsContainer*> _onWordFilled;
    engine::Event<> _onPlayTapSound;
};

// The first cell of the word that is not complete and either every cell of the word holds a letter with no
// lock left or the cell is empty; -1 when there is none.
int FirstOpenLetterIndex(const WordView& word);

}  // namespace Client::Board
