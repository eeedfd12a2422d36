#include "ui/localization/LockitKey.h"

#include "engine/text/Format.h"
#include "ui/localization/AppLocalization.h"

namespace Orvanta::Localizations {

std::vector<std::string> LockitKey::UsedKeys() {
    std::vector<std::string> keys{QWERTY,
                                  AZERTY,
                                  QWERTZ,
                                  KEYBOARD_ANDROID_TURKISH_Q,
                                  KEYBOARD_ANDROID_TURKISH_F,
                                  KEYBOARD_ANDROID_TURKISH_QWERTY,
                                  FONT_SIZE_NORMAL,
                                  FONT_SIZE_MEDIUM,
                                  FONT_SIZE_LARGE};
    for (int day = DAY_FIRST; day <= DAY_LAST; ++day)
        keys.push_back(engine::Format(DAY_FORMAT, day));
    for (int month = MONTH_FIRST; month <= MONTH_LAST; ++month)
        keys.push_back(engine::Format(MONTH_FORMAT, month));
    for (SystemLanguageOrvanta language : AppLocalization::SUPPORT_LANGUAGES)
        keys.push_back(engine::Format(LANG_NEW_FORMAT, AppLocalization::GetLanguageString(language)));
    return keys;
}

}  // namespace Orvanta::Localizations
