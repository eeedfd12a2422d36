/*
 * Reads and writes yes/no flags packed in the integer fields of a UserData message, using an
 * enum's value as the bit index. The writers take the current mask, change one bit through
 * BitmaskHelper and store the whole mask back. Language offers are split by number: low numbers
 * use the mask, the rest a repeated field kept sorted and free of duplicates.
 */
#include "model/user/UserDataMasks.h"

#include <algorithm>

#include "model/levels/BitmaskHelper.h"

namespace com::orvanta::quintavo {

using Client::Protobuf::BitmaskHelper;

bool GetTutorial(const UserData& user, TutorialType tutorial) {
    return BitmaskHelper::Get(user.tutorialid(), static_cast<int32_t>(tutorial));
}

void SetTutorial(UserData& user, TutorialType tutorial, bool value) {
    user.set_tutorialid(BitmaskHelper::Set(user.tutorialid(), static_cast<int32_t>(tutorial), value));
}

bool GetMode(const UserData& user, UserMode mode) {
    return BitmaskHelper::Get(user.modes(), static_cast<int32_t>(mode));
}

void SetMode(UserData& user, UserMode mode, bool value) {
    user.set_modes(BitmaskHelper::Set(user.modes(), static_cast<int32_t>(mode), value));
}

namespace {

// Languages numbered below this keep their bit of LangOffersId, so records written before the list read the
// same.
constexpr int32_t kLangOfferBits = 32;

bool HasLangOfferBit(int32_t number) {
    return number >= 0 && number < kLangOfferBits;
}

}  // namespace

bool GetLangOfferShown(const UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language) {
    const auto number = static_cast<int32_t>(language);
    if (HasLangOfferBit(number))
        return BitmaskHelper::Get(user.langoffersid(), number);
    // Numbers without a bit are looked up by a linear search; an empty list gives false.
    const auto& shown = user.langoffersshown();
    return std::find(shown.begin(), shown.end(), number) != shown.end();
}

void SetLangOfferShown(UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language, bool value) {
    const auto number = static_cast<int32_t>(language);
    if (HasLangOfferBit(number)) {
        user.set_langoffersid(BitmaskHelper::Set(user.langoffersid(), number, value));
        return;
    }
    auto& shown = *user.mutable_langoffersshown();
    // Removing first keeps a repeated set at one entry and also does the clearing: for [35, 40]
    // and 35, true ends as [35, 40] and false as [40].
    shown.erase(std::remove(shown.begin(), shown.end(), number), shown.end());
    if (value) {
        shown.Add(number);
        // Sorting makes the stored order independent of the order of the calls.
        std::sort(shown.begin(), shown.end());
    }
}

}  // namespace com::orvanta::quintavo
