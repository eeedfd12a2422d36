#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "keyboard/view/KeyboardRow.h"
#include "keyboard/view/KeyboardRowWithBackspace.h"
#include "keyboard/view/LetterButton.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The templates the keyboard is built from: a row, the bottom row with the backspace, and a key.
struct KeyboardTemplatesRefs {
    engine::Ref<KeyboardRow> row;
    engine::Ref<KeyboardRowWithBackspace> rowWithBackspace;
    engine::Ref<LetterButton> letter;
};

// Sizes and places the keyboard's rows and keys from the keyboard's width, in single precision: keys fill
// the first row with LETTERS_OFFSET between them and at each side, are 1.3333 times as high as wide within
// MIN_HEIGHT and MAX_HEIGHT, and rows lie VERTICAL_OFFSET_BETWEEN_ROWS apart, the top one
// TOP_AND_BOTTOM_OFFSET below the top edge and the bottom one as far above the bottom edge. Every other row's
// keys are centred. When it wakes it gives the keyboard background its colour.
class KeyboardCreatorHelper : public engine::Component {
  public:
    static constexpr float LETTERS_OFFSET = 12;
    static constexpr float TOP_AND_BOTTOM_OFFSET = 36;
    static constexpr float MIN_HEIGHT = 120;
    static constexpr float VERTICAL_OFFSET_BETWEEN_ROWS = 30;
    static constexpr float MAX_HEIGHT = 148;
    static constexpr float LETTER_ASPECT = 1.3333f;

    void SetParts(engine::ui::RectTransform& keyboardViewRT, engine::ui::RectTransform& keyboardRowsContent,
                  KeyboardTemplatesRefs templates, engine::ui::Image& backgroundImage,
                  engine::Color backgroundColor);
    // The key template, for a keyboard whose keys are of another kind.
    void SetLetterTemplate(LetterButton& letter) { _templates.letter = letter; }
    // The screen area above the keyboard, which ends where the keyboard begins; none leaves it to others.
    void SetRestOfOtherScreen(engine::ui::RectTransform& restOfOtherScreen) {
        _restOfOtherScreen = restOfOtherScreen;
    }

    // The width of the keyboard's own rectangle (not the device's screen).
    float ScreenWidth() const;
    float LetterWidth() const { return _letterWidth; }
    float LetterHeight() const { return _letterHeight; }

    // Computes the key size for the first row's key count and the keyboard height for the row count, sets
    // the keyboard's height and the bottom of the rest of the screen, and returns the height.
    float InitSizes(int countOfFirstRowLetters, int countOfRows);
    // The rows of every layout row but the last, top row first.
    std::vector<engine::Ref<KeyboardRow>> CreateRows(const KeyboardLayout& layout);
    KeyboardRowWithBackspace& CreateRowWithBackspace(int letterCount);
    // Spans the rectangle over its parent's width, fixed to the top or the bottom edge, keeping its height.
    static void StretchHorizontalEdge(engine::ui::RectTransform& rectTransform, bool top);
    void CreateLettersInRow(KeyboardRow& row, int count);
    // Re-places the existing rows for another layout and gives each the layout row's number of keys.
    void ResizeRows(const KeyboardLayout& layout, const std::vector<engine::Ref<KeyboardRow>>& rows);
    void ResizeLettersInRows(KeyboardRow& row, const KeyboardRowData& rowData);
    // Destroys surplus keys from the end of the row, or creates, appends and subscribes the missing ones.
    void CorrectSymbolsCountIfRequired(KeyboardRow& row, const KeyboardRowData& rowData);

  protected:
    void Awake() override;

  private:
    // The x of the left edge of the first of count centred keys.
    float CenteredStart(int count) const;
    LetterButton& CreateLetter(KeyboardRow& row);
    void PlaceRow(KeyboardRow& row, bool top, float anchoredY);

    engine::Ref<engine::ui::RectTransform> _keyboardRowsContent;
    engine::Ref<engine::ui::RectTransform> _restOfOtherScreen;
    engine::Ref<engine::ui::RectTransform> _keyboardViewRT;
    KeyboardTemplatesRefs _templates;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Color _backgroundColor;
    float _letterHeight = 0;
    float _letterWidth = 0;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
