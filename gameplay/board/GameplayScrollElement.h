#pragma once

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "gameplay/board/GameWindowSeparator.h"
#include "gameplay/board/IScaleCorrectable.h"
#include "gameplay/board/PresetChanger.h"
#include "gameplay/board/WordContainerEvents.h"
#include "gameplay/board/WordView.h"

namespace Client::Board {

// One clue row: the question and the answer's word view, in one of two layouts. It shows its selection (the
// lines beside it vanish, its background shows), the wrong-word mark and the solved flash.
class GameplayScrollElement : public engine::Component, public WordContainerEvents, public IScaleCorrectable {
  public:
    struct Parts {
        engine::ui::Image* background = nullptr;
        engine::ui::Text* questionText = nullptr;
        WordView* wordView = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Image* coloredBackground = nullptr;
        PresetChanger* presetChanger = nullptr;
        engine::ui::HorizontalLayoutGroup* defaultHorizontalLayout = nullptr;
        engine::ui::LayoutElement* layoutElement = nullptr;
        engine::ui::RectTransform* answerContainer = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Event<GameplayScrollElement*>& OnSelected() { return _onSelected; }
    WordView& GetWordView() const override { return *_wordView; }
    // The cells' solved animations, and the row's green flash: in 0.3 s, held 2.3 s, out in 0.3 s; the row's
    // coloured background is then red and hidden, ready to mark a wrong word. 2.9 s in all.
    engine::Task<> AnimateWordFilledAsync() override;
    void EnableRedHighlight() override;
    void Highlight() override;
    void UnHighlight() override;
    void ResetProgress(const Scripts::Data::WordData& wordData) override;
    void CorrectSizeIfRequired(float scaleFactor) override;

    void Init(const Scripts::Data::QuestionData& data, float scaleFactor);
    void Select();
    void DisableRedHighlight();
    // The question's size in points, grown by the factor the row was corrected with, so a size chosen on the
    // board reads as the same size does when the board is built with it.
    void ChangeFontSize(int fontSize);
    void SetPreset(bool isBig);
    void UpdateQuestionText(const std::string& newQuestion);
    // An absent separator leaves the stored one.
    void SetSeparators(GameWindowSeparator* top, GameWindowSeparator* bottom);

    const std::string& Question() const { return _question; }
    const std::vector<WordLetterView*>& AnswerLetterViews() const { return _wordView->LetterViews(); }
    bool RedHighlightIsEnable() const { return _redHighlightIsEnable; }
    engine::ui::Image& Background() const { return *_background; }
    engine::ui::Image& ColoredBackground() const { return *_coloredBackground; }
    engine::ui::Text& QuestionText() const { return *_questionText; }
    engine::ui::Button& Button() const { return *_button; }
    PresetChanger& Presets() const { return *_presetChanger; }
    engine::ui::LayoutElement& RowLayoutElement() const { return *_layoutElement; }
    engine::ui::RectTransform& AnswerContainer() const { return *_answerContainer; }
    engine::ui::HorizontalLayoutGroup& DefaultHorizontalLayout() const { return *_defaultHorizontalLayout; }
    GameWindowSeparator* TopSeparator() const { return _topSeparator.Get(); }
    GameWindowSeparator* BottomSeparator() const { return _bottomSeparator.Get(); }

  protected:
    // Relays the word view's events and the row's taps; the tutorial's row relays less.
    virtual void AddListener();
    void OnDestroy() override;
    void RaiseSelected() { _onSelected(this); }

  private:
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Text> _questionText;
    engine::Ref<WordView> _wordView;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _coloredBackground;
    engine::Ref<PresetChanger> _presetChanger;
    engine::Ref<GameWindowSeparator> _topSeparator;
    engine::Ref<GameWindowSeparator> _bottomSeparator;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _defaultHorizontalLayout;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    engine::Ref<engine::ui::RectTransform> _answerContainer;
    std::string _question;
    bool _redHighlightIsEnable = false;
    float _sizeFactor = 1;
    engine::Sequence _flash;
};

}  // namespace Client::Board
