#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/tooltip/KeyboardTooltipData.h"
#include "keyboard/tooltip/KeyboardTooltipLetterView.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The accent tooltip: the held key's long-press list as a row of cells above the key, one of them picked.
// The finger picks a cell by its X alone; lifting it types the picked letter. In the left half of the
// tooltip's rectangle the cells extend to the right, the key's own letter first and over the key; in the
// right half they extend to the left in reverse, the key's own letter last and over the key. Cells are
// pooled: the pool grows for a longer list than any before and never shrinks.
//
// The pick compares screen X with the cells' world X, so the tooltip lives on a canvas whose world units are
// screen pixels (a screen-space canvas).
class KeyboardLettersTooltip : public engine::Component {
  public:
    // The row of cells, the part that sits on the key, the parent of the cells and the cell template.
    void SetParts(engine::ui::RectTransform& bodyTransform, engine::ui::RectTransform& arrowTransform,
                  engine::ui::RectTransform& contentParent, KeyboardTooltipLetterView& letterTemplate);

    // Opens over the key, picks the cell over the key.
    void Show(const KeyboardTooltipData& data);
    // Picks the cell whose X span holds the position's X (screen pixels); elsewhere the pick stays.
    void OnPointerMove(engine::Vector2 position);
    // The picked cell's letter; false when nothing is picked or the letter is empty.
    bool TryGetCurrentSymbol(char16_t& symbol);
    void Hide();

    const std::vector<engine::Ref<KeyboardTooltipLetterView>>& Letters() const { return _letters; }
    KeyboardTooltipLetterView* HighlightedLetter() const { return _highlightedLetter.Get(); }

  private:
    // Places the arrow on the key and the body beside it; -1 when the body extends to the right, +1 to the
    // left.
    float InitPosition(const KeyboardTooltipData& data);
    void InitContent(const KeyboardTooltipData& data, float sideFactor);
    void EnsureHighlightedLetter();
    void Pick(KeyboardTooltipLetterView& letter);

    engine::Ref<engine::ui::RectTransform> _bodyTransform;
    engine::Ref<engine::ui::RectTransform> _arrowTransform;
    engine::Ref<engine::ui::RectTransform> _contentParent;
    engine::Ref<KeyboardTooltipLetterView> _letterTemplate;
    std::vector<engine::Ref<KeyboardTooltipLetterView>> _letters;
    engine::Ref<KeyboardTooltipLetterView> _highlightedLetter;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
