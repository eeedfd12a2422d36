/*
 * Gives the free hint's tile its texts, translated anew at each call; the empty string is the
 * missing description.
 */
#include "services/providers/hints/BaseTimedGiftProvider.h"

#include "core/tools/StringExtensions.h"

namespace Client::DataManger::AppDataProvider::Hints {

GiftData BaseTimedGiftProvider::GetGiftData() const {
    return {Hints::HintsType::FreeHint, Orvanta::Core::Tools::Extensions::Translate("free_hint"), ""};
}

}  // namespace Client::DataManger::AppDataProvider::Hints
