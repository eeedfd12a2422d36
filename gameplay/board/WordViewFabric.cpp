/*
 * Copies the word container template under the given parent, fills the copy with one word and only
 * then shows it.
 */
#include "gameplay/board/WordViewFabric.h"

#include "engine/object/Lifetime.h"

namespace Client::Board {

PhraseWordViewContainer& WordViewFabric::GetWordViewContainer(const Scripts::Data::WordData& wordData,
                                                              engine::ui::RectTransform& parent) {
    PhraseWordViewContainer& container = engine::Instantiate(*_template, &parent);
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(container);
    // Only y is replaced; x stays as the copy has it.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -2315});
    container.Init(wordData);
    SetShown(container, true);
    return container;
}

}  // namespace Client::Board
