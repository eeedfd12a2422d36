/*
 * Lays out pooled cells beside a held key and tracks the picked one. Show() settles the side
 * first, because the order of the letters depends on it, then fills the cells, then treats the
 * key's own position as a pointer move. While a cell is active, a query or a move leaves some cell
 * picked, since both fall back to the first active one. Hide() drops the pick but keeps the pool.
 */
#include "keyboard/tooltip/KeyboardLettersTooltip.h"

#include "core/container/InstantiateManager.h"
#include "core/tools/RectTransformExtensions.h"
#include "engine/ui/LayoutRebuilder.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

namespace Extensions = Orvanta::Core::Tools::Extensions;
using Orvanta::Core::Container::InstantiateManager;

void KeyboardLettersTooltip::SetParts(engine::ui::RectTransform& bodyTransform,
                                      engine::ui::RectTransform& arrowTransform,
                                      engine::ui::RectTransform& contentParent,
                                      KeyboardTooltipLetterView& letterTemplate) {
    _bodyTransform = bodyTransform;
    _arrowTransform = arrowTransform;
    _contentParent = contentParent;
    _letterTemplate = letterTemplate;
}

void KeyboardLettersTooltip::Show(const KeyboardTooltipData& data) {
    GetGameObject().SetActive(true);
    const float sideFactor = InitPosition(data);
    InitContent(data, sideFactor);
    EnsureHighlightedLetter();
    engine::Vector3 keyPosition = data.ButtonRectTransform->Position();
    // Picks the cell over the key. In the right half that cell is the last in the pool, so the
    // fallback above alone would leave the far end picked: Ô instead of O for ÔÒÕÓO.
    OnPointerMove({keyPosition.x, keyPosition.y});
}

float KeyboardLettersTooltip::InitPosition(const KeyboardTooltipData& data) {
    engine::ui::RectTransform& key = *data.ButtonRectTransform;
    const engine::Vector3 position = key.Position();
    const engine::Rect keyRect = key.GetRect();

    _arrowTransform->SetSizeDelta(keyRect.Size());
    _arrowTransform->SetPosition(position);

    engine::ui::RectTransform& body = *_bodyTransform;
    // Read before the resize: the body drops by what it grew, so going from 100 to 120 lowers it
    // by 20, and the same key height again moves nothing.
    const float previousHeight = body.GetRect().height;
    Extensions::SetHeight(body, keyRect.height);
    Extensions::SetAnchorPositionY(body, body.AnchoredPosition().y - (keyRect.height - previousHeight));

    // Half the right edge is the middle when the rectangle starts at X 0: with 1080, a key at
    // exactly 540 still counts as left.
    const float right = engine::ui::RequireRectTransform(*this).GetWorldCorners()[2].x;
    const bool rightHalf = right * 0.5f < position.x;
    const float sideFactor = rightHalf ? 1.0f : -1.0f;
    // A key 100 wide in the right half gives pivot 1 and X +50, so the body grows leftwards from
    // the key's right edge.
    body.SetPivot({rightHalf ? 1.0f : 0.0f, body.Pivot().y});
    Extensions::SetAnchorPositionX(body, keyRect.width * sideFactor * 0.5f);
    return sideFactor;
}

void KeyboardLettersTooltip::InitContent(const KeyboardTooltipData& data, float sideFactor) {
    const SymbolList& symbols = *data.Symbols;
    const engine::Rect keyRect = data.ButtonRectTransform->GetRect();
    const size_t count = symbols.size();
    // Cells past the end of the list are not touched, so a longer earlier list must have been
    // hidden first.
    for (size_t i = 0; i < count; ++i) {
        if (i >= _letters.size())
            _letters.emplace_back(
                InstantiateManager::InstantiateAndInject(*_letterTemplate, *_contentParent, false));
        KeyboardTooltipLetterView& letter = *_letters[i];
        letter.LayoutElement().SetMinWidth(keyRect.width);
        letter.LayoutElement().SetMinHeight(keyRect.height);
        letter.Init(sideFactor < 0 ? symbols[i] : symbols[count - 1 - i]);
        letter.GetGameObject().SetActive(true);
    }
    // The pick that follows reads the cells' positions in this same call, so the layout cannot
    // wait.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_bodyTransform);
}

void KeyboardLettersTooltip::EnsureHighlightedLetter() {
    if (_highlightedLetter && _highlightedLetter->GetGameObject().ActiveSelf())
        return;
    for (const engine::Ref<KeyboardTooltipLetterView>& letter : _letters)
        if (letter && letter->GetGameObject().ActiveSelf()) {
            Pick(*letter);
            return;
        }
}

void KeyboardLettersTooltip::Pick(KeyboardTooltipLetterView& letter) {
    letter.Highlight();
    // Picking the current cell again must not switch off the highlight just set.
    if (_highlightedLetter && _highlightedLetter.Get() != &letter)
        _highlightedLetter->UnHighlight();
    _highlightedLetter = letter;
}

void KeyboardLettersTooltip::OnPointerMove(engine::Vector2 position) {
    // Both ends of a span count and the loop does not stop at a hit, so on a shared edge the later
    // cell wins.
    for (const engine::Ref<KeyboardTooltipLetterView>& letter : _letters) {
        if (!letter || letter == _highlightedLetter || !letter->GetGameObject().ActiveSelf())
            continue;
        const engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*letter);
        const float centre = rect.Position().x;
        const float halfWidth = rect.GetRect().width * 0.5f;
        if (position.x >= centre - halfWidth && position.x <= centre + halfWidth)
            Pick(*letter);
    }
    EnsureHighlightedLetter();
}

bool KeyboardLettersTooltip::TryGetCurrentSymbol(char16_t& symbol) {
    EnsureHighlightedLetter();
    symbol = _highlightedLetter ? _highlightedLetter->Symbol() : 0;
    return symbol != 0;
}

// Read the symbol before calling this: afterwards no cell is active and TryGetCurrentSymbol()
// returns false.
void KeyboardLettersTooltip::Hide() {
    GetGameObject().SetActive(false);
    if (_highlightedLetter)
        _highlightedLetter->UnHighlight();
    _highlightedLetter = nullptr;
    for (const engine::Ref<KeyboardTooltipLetterView>& letter : _letters)
        if (letter)
            letter->GetGameObject().SetActive(false);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
