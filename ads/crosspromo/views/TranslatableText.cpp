/*
 * Swaps the key held in the label for its translation when the component starts.
 */
#include "ads/crosspromo/views/TranslatableText.h"

#include "ads/crosspromo/manager/CrossPromoManager.h"

namespace Orvanta::CrossPromo {

void TranslatableText::Start() {
    if (_text)
        _text->SetText(CrossPromoManager::GetTranslation(_text->GetText()));
}

}  // namespace Orvanta::CrossPromo
