/*
 * Turns the keyboard's width and a layout into placed rows and keys. InitSizes must run first: it
 * stores the key width and height that the placing methods read, and both are 0 until then. A new
 * keyboard goes through CreateRows and CreateRowWithBackspace, while ResizeRows fits existing rows
 * to another layout. Both paths share PlaceRow and CenteredStart, so built and resized rows get
 * the same geometry.
 */
#include "keyboard/view/KeyboardCreatorHelper.h"

#include <algorithm>

#include "core/container/InstantiateManager.h"
#include "core/tools/RectTransformExtensions.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

namespace Extensions = Orvanta::Core::Tools::Extensions;
using Orvanta::Core::Container::InstantiateManager;

namespace {

// A copy of a template (kept inactive inside the keyboard's template), shown under the parent.
template <class T>
T& CreateFromTemplate(const T& original, engine::ui::RectTransform& parent) {
    T& copy = InstantiateManager::InstantiateAndInject(original, parent, false);
    copy.GetGameObject().SetActive(true);
    return copy;
}

}  // namespace

void KeyboardCreatorHelper::SetParts(engine::ui::RectTransform& keyboardViewRT,
                                     engine::ui::RectTransform& keyboardRowsContent,
                                     KeyboardTemplatesRefs templates, engine::ui::Image& backgroundImage,
                                     engine::Color backgroundColor) {
    _keyboardViewRT = keyboardViewRT;
    _keyboardRowsContent = keyboardRowsContent;
    _templates = templates;
    _backgroundImage = backgroundImage;
    _backgroundColor = backgroundColor;
}

void KeyboardCreatorHelper::Awake() {
    if (_backgroundImage)
        _backgroundImage->SetColor(_backgroundColor);
}

float KeyboardCreatorHelper::ScreenWidth() const {
    return _keyboardViewRT->GetRect().width;
}

// The first row's count must be at least 1, as it is the divisor. Every other row reuses the key
// width found here.
float KeyboardCreatorHelper::InitSizes(int countOfFirstRowLetters, int countOfRows) {
    const float width = ScreenWidth();
    const float n = static_cast<float>(countOfFirstRowLetters);
    const float r = static_cast<float>(countOfRows);
    // n keys have n - 1 gaps between them and one at each side. At width 1080, 10 keys get (1080 -
    // 108 - 24) / 10 = 94.8.
    _letterWidth = (width - ((n - 1) * LETTERS_OFFSET + 2 * LETTERS_OFFSET)) / n;
    // Limits the height but not the width: 94.8 gives about 126.4, while 12 keys, 77 wide, would
    // give 102.7 and are raised to 120.
    _letterHeight = std::min(std::max(_letterWidth * LETTER_ASPECT, MIN_HEIGHT), MAX_HEIGHT);
    // Four rows of 126.4 make 3 * 30 + 2 * 36 + 505.6 = 667.6.
    const float height =
        (r - 1) * VERTICAL_OFFSET_BETWEEN_ROWS + 2 * TOP_AND_BOTTOM_OFFSET + _letterHeight * r;
    Extensions::SetHeight(*_keyboardViewRT, height);
    if (_restOfOtherScreen)
        _restOfOtherScreen->SetOffsetMin({_keyboardRowsContent->OffsetMin().x, height});
    return height;
}

std::vector<engine::Ref<KeyboardRow>> KeyboardCreatorHelper::CreateRows(const KeyboardLayout& layout) {
    std::vector<engine::Ref<KeyboardRow>> rows;
    // Measured from the top edge, so y is negative and falls: -36, then -192.4 for keys 126.4
    // high.
    float y = -TOP_AND_BOTTOM_OFFSET;
    // Adding to i instead of subtracting from size() keeps an empty layout from wrapping to a huge
    // unsigned bound.
    for (size_t i = 0; i + 1 < layout.size(); ++i) {
        KeyboardRow& row = CreateFromTemplate(*_templates.row, *_keyboardRowsContent);
        PlaceRow(row, true, y);
        CreateLettersInRow(row, static_cast<int>(layout[i].size()));
        rows.emplace_back(row);
        y -= _letterHeight + VERTICAL_OFFSET_BETWEEN_ROWS;
    }
    return rows;
}

KeyboardRowWithBackspace& KeyboardCreatorHelper::CreateRowWithBackspace(int letterCount) {
    KeyboardRowWithBackspace& row = CreateFromTemplate(*_templates.rowWithBackspace, *_keyboardRowsContent);
    PlaceRow(row, false, TOP_AND_BOTTOM_OFFSET);
    CreateLettersInRow(row, letterCount);
    // The keys end as far from the right edge as they start from the left; two gaps less leaves
    // one on either side of the button. Seven keys of 94.8 start at 172.2, so it is 148.2 wide.
    row.SetBackspaceButtonWidth(CenteredStart(letterCount) - 2 * LETTERS_OFFSET);
    return row;
}

void KeyboardCreatorHelper::PlaceRow(KeyboardRow& row, bool top, float anchoredY) {
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(row);
    // The stretch resets the position and keeps the old height, so the new ones are set after it.
    StretchHorizontalEdge(rect, top);
    Extensions::SetAnchorPositionY(rect, anchoredY);
    Extensions::SetHeight(rect, _letterHeight);
}

void KeyboardCreatorHelper::StretchHorizontalEdge(engine::ui::RectTransform& rectTransform, bool top) {
    // Read before the anchors change, because the rectangle is derived from them.
    const float height = rectTransform.GetRect().height;
    const float edge = top ? 1.0f : 0.0f;
    rectTransform.SetLayout({0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, height});
}

float KeyboardCreatorHelper::CenteredStart(int count) const {
    const float n = static_cast<float>(count);
    return (ScreenWidth() - ((n - 1) * LETTERS_OFFSET + _letterWidth * n)) * 0.5f;
}

LetterButton& KeyboardCreatorHelper::CreateLetter(KeyboardRow& row) {
    LetterButton& letter = CreateFromTemplate(*_templates.letter, row.LettersContent());
    row.AddLetterAfterCreate(letter);
    return letter;
}

void KeyboardCreatorHelper::CreateLettersInRow(KeyboardRow& row, int count) {
    // Adding a key throws while the row has no list, so the list is made first.
    row.SetLettersListCount(count);
    float x = CenteredStart(count);
    for (int i = 0; i < count; ++i) {
        engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(CreateLetter(row));
        rect.SetSizeDelta({_letterWidth, _letterHeight});
        rect.SetAnchoredPosition({x, 0});
        x += _letterWidth + LETTERS_OFFSET;
    }
}

// Rows are paired with the layout by index and the last with the last, so both need the same
// number of rows, at least one.
void KeyboardCreatorHelper::ResizeRows(const KeyboardLayout& layout,
                                       const std::vector<engine::Ref<KeyboardRow>>& rows) {
    float y = -TOP_AND_BOTTOM_OFFSET;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        PlaceRow(*rows[i], true, y);
        ResizeLettersInRows(*rows[i], layout[i]);
        y -= _letterHeight + VERTICAL_OFFSET_BETWEEN_ROWS;
    }
    // The last row must be the backspace kind; for another, the cast throws std::bad_cast.
    auto& bottom = dynamic_cast<KeyboardRowWithBackspace&>(*rows.back());
    PlaceRow(bottom, false, TOP_AND_BOTTOM_OFFSET);
    ResizeLettersInRows(bottom, layout.back());
    bottom.SetBackspaceButtonWidth(CenteredStart(static_cast<int>(layout.back().size())) -
                                   2 * LETTERS_OFFSET);
}

void KeyboardCreatorHelper::ResizeLettersInRows(KeyboardRow& row, const KeyboardRowData& rowData) {
    // Comes before the placing, so that keys created here get a position too.
    CorrectSymbolsCountIfRequired(row, rowData);
    const int count = static_cast<int>(rowData.size());
    row.CorrectLetterSizeAndPos(_letterWidth, _letterHeight, CenteredStart(count), LETTERS_OFFSET);
}

void KeyboardCreatorHelper::CorrectSymbolsCountIfRequired(KeyboardRow& row, const KeyboardRowData& rowData) {
    const int wanted = static_cast<int>(rowData.size());
    const int count = row.CountOfLetters();
    if (count > wanted)
        row.DeleteLetters(count - wanted);
    // count is the number before any deletion, so this loop does not run after one. New keys are
    // subscribed here because ReInit binds without subscribing.
    for (int i = count; i < wanted; ++i)
        row.AddListenersForLetters(CreateLetter(row));
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
