/*
 * Builds the board's object trees in code: clue rows, separators, the phrase area, the caret and
 * the cells they hold. Each builder creates child rects, adds components and passes pointers to
 * them through SetParts. Clue rows and phrase words both go through BuildWordView, which calls
 * BuildCell, which calls BuildLock and BuildCircle; they differ in the CellSettings they pass.
 * Siblings draw in the order they are created, so the order of the calls is also the order of the
 * layers. Pieces to be copied or shown later are left inactive.
 */
#include "gameplay/board/BoardTemplates.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "gametools/GameConstants.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Board {

namespace Colors = GameConstants::Colors;
using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace Orvanta::UI::Templates;

// The sprites are matched to BoardArt by position, so a new or moved member there needs the same
// change in this list.
BoardArt BoardArt::Load() {
    using engine::render::SpriteLibrary;
    return {SpriteLibrary::Load("board_cell"),
            SpriteLibrary::Load("board_cell_frame"),
            SpriteLibrary::Load("board_cell_frame_bold"),
            SpriteLibrary::Load("board_circle"),
            SpriteLibrary::Load("board_ring"),
            SpriteLibrary::Load("board_question"),
            SpriteLibrary::Load("board_tick"),
            SpriteLibrary::Load("board_lock"),
            SpriteLibrary::Load("board_row")};
}

namespace {

// Builds the number circle, centred 2 units above the middle of the cell's bottom edge, so that
// nearly half of it hangs below. A circle of 24 reaches from 10 below the edge to 14 above it.
WordLetterCircle& BuildCircle(RectTransform& cellRect, const BoardTemplateSettings& settings,
                              const CellSettings& cell) {
    const BoardArt& art = settings.art;
    const float size = cell.circleSize;
    RectTransform& rect = Place(cellRect, "Circle", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 2}, {size, size});
    auto& circle = rect.GetGameObject().AddComponent<WordLetterCircle>();
    WordLetterCircle::Parts parts;
    // The shadow has the circle's own size and is moved 3 down, so just a crescent shows under the
    // frame.
    parts.circleShadow =
        &Tinted(Stretch(rect, "Shadow", {0, -3}, {0, -3}), art.circle, Colors::GAMEPLAY_GRAY_SHADOW);
    parts.circleFrame = &Tinted(Stretch(rect, "Frame"), art.circle, Colors::GAMEPLAY_GRAY_BORDER);
    // Inset by 3 on each side, which leaves a 3-unit rim of the frame visible around it.
    parts.circleBackground =
        &Tinted(Stretch(rect, "Background", {3, 3}, {-3, -3}), art.circle, Color::White());
    parts.letterIndexText =
        &Label(Stretch(rect, "Number"), cell.numberFontSize, Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK,
               engine::ui::TextAnchor::MiddleCenter, settings.font);
    RectTransform& tick = Stretch(rect, "Tick", {5, 5}, {-5, -5});
    Tinted(tick, art.tick, Color::White());
    tick.GetGameObject().SetActive(false);
    parts.crossIcon = &tick.GetGameObject();
    // The ring stays active and is hidden by its zero alpha, unlike the tick, whose object is
    // switched off.
    parts.additionalCircleForCompleteAnimation =
        &Tinted(Stretch(rect, "Ring"), art.ring, Colors::GAMEPLAY_GREEN_CIRCLE_COMPLETED.WithAlpha(0));
    // These layers must not catch presses, which would otherwise stop at the circle where it
    // overlaps the cell.
    for (auto* image : {parts.circleShadow, parts.circleFrame, parts.circleBackground,
                        parts.additionalCircleForCompleteAnimation})
        image->SetRaycastTarget(false);
    circle.SetParts(parts);
    return circle;
}

// Builds the cover of a locked cell: background, padlock, two dots and a hidden "?" circle. The
// whole lock starts inactive, so a new cell looks unlocked.
WordLetterLock& BuildLock(RectTransform& cellRect, const BoardTemplateSettings& settings,
                          const CellSettings& cell) {
    const BoardArt& art = settings.art;
    RectTransform& rect = Stretch(cellRect, "Lock");
    auto& lock = rect.GetGameObject().AddComponent<WordLetterLock>();
    // The cover takes raycasts, so a press on a locked cell lands here and not on the cell layers
    // beneath.
    Tinted(Stretch(rect, "Background"), art.cell, settings.lockedBackground, true).SetRaycastTarget(true);
    const float icon = cell.lockIconSize;
    // Multiplied before dividing, so the sum stays in floats: an icon 24 wide becomes 28 high.
    // With brackets around 56 / 48 the integer division would give 1.
    Tinted(Place(rect, "Padlock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {icon, icon * 56 / 48}),
           art.lock, Color::White())
        .SetRaycastTarget(false);
    const float dot = icon / 4;
    // Measured from the cell's centre: down to the bottom edge, up by the circle's radius, then
    // 1.2 dots more. A cell 60 high with a circle of 24 and an icon of 24 has dots of 6 at -30 +
    // 12 + 7.2 = -10.8. Their lower edge is at -13.8, just clear of the circle's top at -16.
    const float dotY = -cell.size.y / 2 + cell.circleSize / 2 + dot * 1.2f;
    // The left dot is placed by its right edge and the right dot by its left edge, each a third of
    // a dot from the middle. The gap is thus two thirds of a dot, 4 units for a dot of 6.
    auto& left =
        Tinted(Place(rect, "LeftDot", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {-dot / 3, dotY}, {dot, dot}),
               art.circle, Colors::GAMEPLAY_HINT_INACTIVE);
    auto& right =
        Tinted(Place(rect, "RightDot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {dot / 3, dotY}, {dot, dot}),
               art.circle, Colors::GAMEPLAY_HINT_INACTIVE);
    // Has the same anchors, offset and size as the circle from BuildCircle, so the two cover each
    // other exactly. A change to one position needs the same change in the other.
    RectTransform& block = Place(rect, "CircleBlock", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 2},
                                 {cell.circleSize, cell.circleSize});
    Tinted(block, art.circle, Colors::GAMEPLAY_HINT_INACTIVE).SetRaycastTarget(false);
    Label(Stretch(block, "Mark"), cell.numberFontSize, Color::White(), engine::ui::TextAnchor::MiddleCenter,
          settings.font)
        .SetText("?");
    block.GetGameObject().SetActive(false);
    lock.SetParts(&block.GetGameObject(), &left, &right);
    lock.SetLockedDotColor(Colors::GAMEPLAY_HINT_INACTIVE);
    rect.GetGameObject().SetActive(false);
    return lock;
}

// Builds one letter cell. The root carries the layout size, the view and the button; the looks are
// children, from bottom to top: cell, lock, circle, hint container.
WordLetterView& BuildCell(RectTransform& parent, const BoardTemplateSettings& settings,
                          const CellSettings& cell) {
    const BoardArt& art = settings.art;
    RectTransform& rect =
        Place(parent, "Letter", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cell.size);
    engine::GameObject& object = rect.GetGameObject();
    auto& layout = object.AddComponent<engine::ui::LayoutElement>();
    // The row's layout group decides the cell's width, and these minimums keep it from squeezing
    // the cell below its set size.
    layout.SetMinWidth(cell.size.x);
    layout.SetMinHeight(cell.size.y);
    auto& view = object.AddComponent<WordLetterView>();
    auto& button = object.AddComponent<engine::ui::Button>();
    // The button changes no colours of its own, so the background's tint is left to the cell's
    // code.
    button.SetTransition(engine::ui::Transition::None);

    RectTransform& layer = Stretch(rect, "Cell");
    auto& letterCell = layer.GetGameObject().AddComponent<WordLetterCell>();
    WordLetterCell::Parts parts;
    parts.shadow =
        &Tinted(Stretch(layer, "Shadow", {0, -5}, {0, -5}), art.cell, Colors::GAMEPLAY_GRAY_SHADOW, true);
    parts.background = &Tinted(Stretch(layer, "Background"), art.cell, Color::White(), true);
    parts.lineFrame = &Tinted(Stretch(layer, "Frame"), art.cellFrame, Colors::GAMEPLAY_GRAY_BORDER, true);
    // Lies over the normal frame and starts hidden; both exist at once, so highlighting needs no
    // change of sprite.
    parts.breakLineFrame =
        &Tinted(Stretch(layer, "HighlightFrame"), art.cellFrameBold, Colors::GAMEPLAY_ORANGE_BORDER, true);
    parts.breakLineFrame->GetGameObject().SetActive(false);
    // A cell of 50 x 60 gets insets of 15 at the sides, 18 below and 13.2 above. That leaves the
    // icon 20 x 28.8 units, a little above the middle and away from the circle.
    const float inset = cell.size.x * 0.3f;
    parts.questionIcon =
        &Tinted(Stretch(layer, "Question", {inset, cell.size.y * 0.3f}, {-inset, -cell.size.y * 0.22f}),
                art.question, Colors::GAMEPLAY_GRAY_QUESTION);
    // Raising the lower edge by 6 lifts the centred letter by 3, which makes room for the number
    // circle.
    parts.letter =
        &Label(Stretch(layer, "Text", {0, 6}, {0, 0}), cell.letterFontSize,
               Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK, engine::ui::TextAnchor::MiddleCenter, settings.font);
    // The background is left out of this list because it is the button's target graphic and has to
    // receive the press.
    for (auto* image : {parts.shadow, parts.lineFrame, parts.breakLineFrame, parts.questionIcon})
        image->SetRaycastTarget(false);
    letterCell.SetParts(parts);
    button.SetTargetGraphic(parts.background);

    WordLetterView::Parts viewParts;
    viewParts.cell = &letterCell;
    viewParts.lock = &BuildLock(rect, settings, cell);
    viewParts.circle = &BuildCircle(rect, settings, cell);  // drawn over the lock, whose number it shows
    viewParts.button = &button;
    viewParts.layoutElement = &layout;
    // Created last, so whatever is put into it draws over the cell, the lock and the circle.
    viewParts.hintSpineContainer = &Stretch(rect, "HintContainer");
    view.SetParts(viewParts);
    object.SetActive(false);  // shown by the word for each of its letters
    return view;
}

}  // namespace

// Builds a word as a horizontal row that fits itself to its cells. The width of 0 is just a start
// value, which the fitter replaces with the preferred width.
WordView& BuildWordView(RectTransform& parent, const BoardTemplateSettings& settings,
                        const CellSettings& cell) {
    RectTransform& rect =
        Place(parent, "Word", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, cell.size.y});
    auto& row = rect.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(settings.cellSpacing);
    Controlling(row, engine::ui::TextAnchor::MiddleCenter, false);
    auto& fitter = rect.GetGameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& word = rect.GetGameObject().AddComponent<WordView>();
    // The single cell made here is the inactive template, so a new word shows no letters until the
    // view makes its own.
    word.SetTemplateCell(&BuildCell(rect, settings, cell));
    return word;
}

// Builds one clue row with both layouts in it. The flag picks the name and the starting preset,
// nothing else. There is one question label and one word, created under the default containers;
// PresetChanger receives them along with both sets of containers. The parts hold plain pointers
// into the returned tree, so they are good for as long as that tree lives.
std::shared_ptr<engine::GameObject> BuildClueRowTemplate(const BoardTemplateSettings& settings, bool big) {
    auto root = engine::GameObject::CreateTemplate(big ? "ClueRowBig" : "ClueRow");
    auto& rect = root->AddComponent<RectTransform>();
    // Anchored across the parent's top edge: a width of 0 here means the parent's full width, and
    // the row grows downwards from its top pivot.
    rect.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, settings.rowMinHeight});
    auto& layout = root->AddComponent<engine::ui::LayoutElement>();
    layout.SetMinHeight(settings.rowMinHeight);
    Controlling(root->AddComponent<engine::ui::VerticalLayoutGroup>(), engine::ui::TextAnchor::MiddleCenter,
                true);
    auto& hitArea = root->AddComponent<engine::ui::Image>();
    // Draws nothing at zero alpha but still takes raycasts, which makes the gaps between question
    // and answer part of the button.
    hitArea.SetColor(Color::White().WithAlpha(0));
    auto& button = root->AddComponent<engine::ui::Button>();
    button.SetTransition(engine::ui::Transition::None);
    auto& element = root->AddComponent<GameplayScrollElement>();

    RectTransform& background = Stretch(rect, "Background", {12, 4}, {-12, -4});
    // The root has a vertical layout group, which would otherwise stack the background above the
    // presets as an item of its own. The coloured background needs the same exemption.
    IgnoreLayout(background);
    auto& backgroundImage = Tinted(background, settings.art.row, Color::White(), true);
    backgroundImage.SetRaycastTarget(false);
    background.GetGameObject().SetActive(false);
    // Over the selection's white: a wrong word shows red, and a solved one its green flash, on the selected
    // row as on any other.
    RectTransform& colored = Stretch(rect, "ColoredBackground", {12, 4}, {-12, -4});
    IgnoreLayout(colored);
    auto& coloredImage = Tinted(colored, settings.art.row, Colors::GAMEPLAY_RED_BACKGROUND, true);
    coloredImage.SetRaycastTarget(false);
    colored.GetGameObject().SetActive(false);

    // Layout padding is in whole units, so fractions are cut off: 12.5 becomes 12.
    const int left = static_cast<int>(settings.rowPaddingLeft);
    const int right = static_cast<int>(settings.rowPaddingRight);
    const int vertical = static_cast<int>(settings.rowPaddingVertical);
    RectTransform& defaultPreset = Stretch(rect, "DefaultPreset");
    auto& defaultRow = defaultPreset.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    Controlling(defaultRow, engine::ui::TextAnchor::MiddleLeft, false);
    defaultRow.SetPadding({left, right, vertical, vertical});
    defaultRow.SetSpacing(settings.rowSpacing);
    RectTransform& defaultQuestion = Stretch(defaultPreset, "QuestionContainer");
    // The question takes the width left over by the answer, which pushes the answer to the row's
    // right end.
    defaultQuestion.GetGameObject().AddComponent<engine::ui::LayoutElement>().SetFlexibleWidth(1);
    Controlling(defaultQuestion.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>(),
                engine::ui::TextAnchor::MiddleLeft, true);
    RectTransform& defaultAnswer = Stretch(defaultPreset, "AnswerContainer");
    Controlling(defaultAnswer.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>(),
                engine::ui::TextAnchor::MiddleRight, false);

    RectTransform& bigPreset = Stretch(rect, "BigPreset");
    auto& bigColumn = bigPreset.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    Controlling(bigColumn, engine::ui::TextAnchor::UpperCenter, true);
    // The answer's number circles hang below its cells: the padding leans to the bottom to keep them clear
    // of the row's edge. The question's line has room of its own above the letters.
    const int circleOverhang = static_cast<int>(settings.clueCell.circleSize / 2);
    // The left padding is used on both sides to keep the centred column in the middle. With a
    // vertical padding of 16 and a circle of 24, the top gets 8 and the bottom 8 + 12 = 20. The
    // halving is in integers, so 15 gives 7.
    bigColumn.SetPadding({left, left, vertical / 2, vertical / 2 + circleOverhang});
    bigColumn.SetSpacing(settings.rowSpacing / 2);
    RectTransform& bigQuestion = Stretch(bigPreset, "QuestionContainer");
    Controlling(bigQuestion.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>(),
                engine::ui::TextAnchor::MiddleCenter, true);
    RectTransform& bigAnswer = Stretch(bigPreset, "AnswerContainer");
    Controlling(bigAnswer.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>(),
                engine::ui::TextAnchor::MiddleCenter, false);

    RectTransform& questionRect = Stretch(defaultQuestion, "Question");
    auto& question = Label(questionRect, settings.questionFontSize, settings.questionColor,
                           engine::ui::TextAnchor::MiddleLeft, settings.font);
    question.SetWordWrapping(true);
    WordView& word = BuildWordView(defaultAnswer, settings, settings.clueCell);

    auto& presets = root->AddComponent<PresetChanger>();
    PresetChanger::Parts presetParts;
    presetParts.defaultPresetContainer = &defaultPreset.GetGameObject();
    presetParts.bigPresetContainer = &bigPreset.GetGameObject();
    presetParts.defaultQuestionContainer = &defaultQuestion;
    presetParts.defaultAnswerContainer = &defaultAnswer;
    presetParts.bigQuestionContainer = &bigQuestion;
    presetParts.bigAnswerContainer = &bigAnswer;
    presetParts.question = &question;
    presetParts.answer = &engine::ui::RequireRectTransform(word);
    presets.SetParts(presetParts);
    // Has to come after SetParts, which supplies the containers it chooses between.
    presets.ChangePreset(big);

    GameplayScrollElement::Parts parts;
    parts.background = &backgroundImage;
    parts.questionText = &question;
    parts.wordView = &word;
    parts.button = &button;
    parts.coloredBackground = &coloredImage;
    parts.presetChanger = &presets;
    // The default row and, below, the default answer container are passed even when the row starts
    // in the big preset.
    parts.defaultHorizontalLayout = &defaultRow;
    parts.layoutElement = &layout;
    parts.answerContainer = &defaultAnswer;
    element.SetParts(parts);
    return root;
}

// Builds a separator as tall as its setting, with the line as a child so that it can be inset
// while the root spans the full width.
std::shared_ptr<engine::GameObject> BuildSeparatorTemplate(const BoardTemplateSettings& settings) {
    auto root = engine::GameObject::CreateTemplate("Separator");
    auto& rect = root->AddComponent<RectTransform>();
    rect.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, settings.separatorHeight});
    root->AddComponent<engine::ui::LayoutElement>().SetMinHeight(settings.separatorHeight);
    auto& separator = root->AddComponent<GameWindowSeparator>();
    // The left padding is used at both ends, so the line stays centred even where a row's right
    // padding differs. A padding of 20 runs it from 20 to the width less 20.
    RectTransform& line = Stretch(rect, "Line", {settings.rowPaddingLeft, 0}, {-settings.rowPaddingLeft, 0});
    auto& image = Plain(line, settings.separatorColor);
    image.SetRaycastTarget(false);
    separator.SetImage(&image);
    return root;
}

namespace {

PhraseWordViewContainer& BuildWordContainer(RectTransform& parent, const BoardTemplateSettings& settings) {
    // The extra 24 equals the vertical padding set below, 10 above and 14 under the word, so the
    // two must change together. The larger share lies under the cells, where the number circles
    // hang.
    RectTransform& rect = Place(parent, "PhraseWord", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                {0, settings.phraseCell.size.y + 24});
    auto& group = rect.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    Controlling(group, engine::ui::TextAnchor::MiddleCenter, false);
    group.SetPadding({10, 10, 10, 14});
    auto& container = rect.GetGameObject().AddComponent<PhraseWordViewContainer>();
    RectTransform& background = Stretch(rect, "Background");
    // Kept out of the horizontal group, so the highlight stretches behind the word and does not
    // stand beside it as a second item. It is created before the word and so draws under it.
    IgnoreLayout(background);
    auto& image = Tinted(background, settings.art.row, settings.phraseSelectedColor, true);
    image.SetRaycastTarget(false);
    background.GetGameObject().SetActive(false);
    WordView& word = BuildWordView(rect, settings, settings.phraseCell);
    container.SetParts(&image, &word);
    rect.GetGameObject().SetActive(false);
    return container;
}

// Builds the inactive row template. The words go into the stretched content child, while the row
// itself carries the layout element with the height.
LevelPhraseRow& BuildPhraseRow(RectTransform& parent, const BoardTemplateSettings& settings) {
    RectTransform& rect =
        Place(parent, "PhraseRow", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, settings.phraseRowHeight});
    auto& layout = rect.GetGameObject().AddComponent<engine::ui::LayoutElement>();
    layout.SetMinHeight(settings.phraseRowHeight);
    auto& row = rect.GetGameObject().AddComponent<LevelPhraseRow>();
    RectTransform& content = Stretch(rect, "Content");
    auto& words = content.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    Controlling(words, engine::ui::TextAnchor::MiddleCenter, false);
    // The row's own width counts these margins, so a row shrunk to fit keeps clear of the screen's edges.
    const int margin = static_cast<int>(settings.phraseMargin);
    words.SetPadding({margin, margin, 0, 0});
    row.SetParts(&content, &layout);
    rect.GetGameObject().SetActive(false);
    return row;
}

// Shared by the plain and the scrolling rows, so both stack with the same alignment and spacing.
engine::ui::VerticalLayoutGroup& RowsColumn(RectTransform& rect, const BoardTemplateSettings& settings) {
    auto& column = rect.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    Controlling(column, engine::ui::TextAnchor::UpperCenter, true);
    column.SetSpacing(settings.phraseRowSpacing);
    return column;
}

}  // namespace

// Builds the phrase with two alternative holders: plain rows that take part in the layout, and a
// scrolling list that starts hidden. Both are filled from one set of inactive templates, kept in a
// child outside the layout.
LevelPhraseView& BuildPhraseView(RectTransform& parent, const BoardTemplateSettings& settings) {
    const float margin = settings.phraseMargin;
    // The area keeps the phrase's place in the screen's layout; the phrase itself leaves the layout when it
    // scrolls, and a placeholder holds its height.
    RectTransform& area = Place(parent, "PhraseArea", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    Controlling(area.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>(),
                engine::ui::TextAnchor::UpperCenter, true);
    RectTransform& placeholder = Stretch(area, "PhrasePlaceholder");
    // This element is handed to the view as fakeLevelPhraseViewLayoutElement; its object starts
    // inactive, so at first the phrase alone gives the area its height.
    auto& fake = placeholder.GetGameObject().AddComponent<engine::ui::LayoutElement>();
    placeholder.GetGameObject().SetActive(false);

    RectTransform& rect = Stretch(area, "Phrase");
    auto& phraseLayout = rect.GetGameObject().AddComponent<engine::ui::LayoutElement>();
    auto& column = rect.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    Controlling(column, engine::ui::TextAnchor::UpperCenter, true);
    const int padding = static_cast<int>(margin);
    // The same margin is used as an inset by the scrolling rows below. They ignore this column, so
    // its padding does not reach them.
    column.SetPadding({0, 0, padding, padding});
    auto& view = rect.GetGameObject().AddComponent<LevelPhraseView>();

    RectTransform& plain = Stretch(rect, "Rows");
    auto& plainColumn = RowsColumn(plain, settings);
    RectTransform& rawsOffset = Place(plain, "RowsEnd", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // A zero-height item in the plain column; the view gets it as rawsOffset.
    rawsOffset.GetGameObject().AddComponent<engine::ui::LayoutElement>().SetMinHeight(0);

    RectTransform& big = Stretch(rect, "ScrollingRows", {0, margin}, {0, -margin});
    IgnoreLayout(big);
    auto& scroll = big.GetGameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    // Clamped stops the list at its ends, with no stretch beyond them.
    scroll.SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    // Clips the rows to the list's own rect, which is also set as the scroll's viewport.
    big.GetGameObject().AddComponent<engine::ui::RectMask2D>();
    Plain(big, Color::White().WithAlpha(0));  // catches the drags between words
    RectTransform& bigContent = Place(big, "Content", {0, 1}, {0, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // Spreads the anchors over the full top edge, so the content is as wide as the viewport. Its
    // height comes from the fitter and grows downwards from the top pivot.
    bigContent.SetAnchorMax({1, 1});
    RowsColumn(bigContent, settings);
    bigContent.GetGameObject().AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&bigContent);
    scroll.SetViewport(&big);
    // Disabled along with the hidden holder, so showing the big rows means turning on both the
    // object and the scroll.
    scroll.SetEnabled(false);
    RectTransform& bar = Place(big, "ScrollBar", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {6, 0});
    // The two anchors stretch the bar over the list's full height. With its right-hand pivot at -8
    // and a width of 6, it covers the strip from 14 to 8 units inside the right edge.
    bar.SetAnchorMin({1, 0});
    bar.SetAnchorMax({1, 1});
    Plain(bar, settings.separatorColor).SetRaycastTarget(false);
    bar.GetGameObject().SetActive(false);
    RectTransform& topOffset = Place(rect, "TopOffset", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, margin});
    IgnoreLayout(topOffset);
    // A strip 10 high across the full width, starting one margin up. The scrolling rows end at
    // that same height, so the shadow lies over their last 10 units.
    RectTransform& shadow =
        Place(rect, "ScrollShadow", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, margin}, {0, 10});
    shadow.SetAnchorMin({0, 0});
    shadow.SetAnchorMax({1, 0});
    IgnoreLayout(shadow);
    Plain(shadow, Colors::GAMEPLAY_GRAY_SHADOW.WithAlpha(0.6f)).SetRaycastTarget(false);
    shadow.GetGameObject().SetActive(false);
    big.GetGameObject().SetActive(false);

    RectTransform& templates = Stretch(rect, "Templates");
    // Without this the holder would count as an item of the phrase's column, although nothing in
    // it is shown.
    IgnoreLayout(templates);
    LevelPhraseRow& rowTemplate = BuildPhraseRow(templates, settings);
    PhraseWordViewContainer& wordTemplate = BuildWordContainer(templates, settings);
    // Separates words by its minimum width. The view gets it as simpleOffset.
    RectTransform& spacer =
        Place(templates, "WordSpacer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    spacer.GetGameObject().AddComponent<engine::ui::LayoutElement>().SetMinWidth(settings.phraseWordSpacing);
    spacer.GetGameObject().SetActive(false);

    LevelPhraseView::Parts parts;
    parts.scrollRect = &scroll;
    parts.scrollVertical = &bar.GetGameObject();
    parts.dynamicShadowForScroll = &shadow.GetGameObject();
    // Despite the member's name, this object has no ScrollRect, just the column of plain rows.
    parts.scrollRectForDefaultSolution = &plain.GetGameObject();
    parts.scrollRectForBigSolution = &big.GetGameObject();
    parts.contentVerticalLg = &plainColumn;
    // Looks up the group that RowsColumn added to the content above, so that call has to come
    // first.
    parts.contentVerticalLgBigSolution =
        bigContent.GetGameObject().GetComponent<engine::ui::VerticalLayoutGroup>();
    parts.rowTemplate = &rowTemplate;
    parts.wordContainerTemplate = &wordTemplate;
    parts.simpleOffset = &spacer;
    parts.rawsOffset = &rawsOffset;
    parts.topOffsetForBigSolution = &topOffset;
    // This is the element given to the row template in BuildPhraseRow, so the view reaches the
    // template's height through it.
    parts.rowHeightElement = &rowTemplate.RowLayoutElement();
    parts.phraseLayoutElement = &phraseLayout;
    parts.fakeLevelPhraseViewLayoutElement = &fake;
    view.SetParts(parts);
    return view;
}

// Builds the caret as a root of the set size with a bar stretched inside it. It starts inactive,
// so it has to be switched on where it is needed.
Caret& BuildCaret(RectTransform& parent, const BoardTemplateSettings& settings) {
    RectTransform& rect =
        Place(parent, "Caret", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, settings.caretSize);
    auto& caret = rect.GetGameObject().AddComponent<Caret>();
    RectTransform& bar = Stretch(rect, "Bar");
    auto& image = Plain(bar, Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK);
    // The caret must not catch presses meant for whatever it is drawn over.
    image.SetRaycastTarget(false);
    caret.SetImage(&image);
    rect.GetGameObject().SetActive(false);
    return caret;
}

}  // namespace Client::Board
