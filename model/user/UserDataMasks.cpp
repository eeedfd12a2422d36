#include "model/user/UserDataMasks.h"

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

bool GetLangOfferShown(const UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language) {
    return BitmaskHelper::Get(user.langoffersid(), static_cast<int32_t>(language));
}

void SetLangOfferShown(UserData& user, Orvanta::Localizations::SystemLanguageOrvanta language, bool value) {
    user.set_langoffersid(BitmaskHelper::Set(user.langoffersid(), static_cast<int32_t>(language), value));
}

}  // namespace com::orvanta::quintavo
