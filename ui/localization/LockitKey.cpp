/*
 * Builds the list of localization keys, first the fixed ones named by constants, then the numbered
 * families and last one key for each supported language. The numbered keys are made from a format
 * and a first and last number, and the language keys from the names that AppLocalization gives.
 * Nothing is looked up in a table here, so the result does not tell whether a key has a
 * translation.
 */
#include "ui/localization/LockitKey.h"

#include "engine/text/Format.h"
#include "ui/localization/AppLocalization.h"

namespace Orvanta::Localizations {

std::vector<std::string> LockitKey::UsedKeys() {
    // The fixed keys are listed by hand: a new constant has to be added here too, or it will be
    // absent from the result. Order is kept and duplicates are not removed, so two constants with
    // the same text would appear twice.
    std::vector<std::string> keys{QWERTY,
                                  AZERTY,
                                  QWERTZ,
                                  KEYBOARD_ANDROID_TURKISH_Q,
                                  KEYBOARD_ANDROID_TURKISH_F,
                                  KEYBOARD_ANDROID_TURKISH_QWERTY,
                                  FONT_SIZE_NORMAL,
                                  FONT_SIZE_MEDIUM,
                                  FONT_SIZE_LARGE,
                                  HMS,
                                  NEXT_LEVEL,
                                  CLUES_AND_ANSWERS,
                                  INTERESTING_FACT,
                                  WIN_TITLE,
                                  SHARE_TEXT,
                                  LOSE_TITLE,
                                  LOSE_TEXT,
                                  LOSE_MENU,
                                  LOSE_RESTART,
                                  TRY_AGAIN,
                                  NO_INTERNET_TITLE,
                                  NO_INTERNET_DESCRIPTION,
                                  NO_VIDEO_TITLE,
                                  NO_VIDEO_DESCRIPTION,
                                  TERMS_TITLE,
                                  TERMS_TEXT,
                                  TERMS_ACCEPT,
                                  SELECT_LANGUAGE_TITLE,
                                  SELECT_LANGUAGE_CHOOSE,
                                  SETTINGS_TITLE,
                                  SETTINGS_RESTART_LEVEL,
                                  SETTINGS_BACK_TO_MENU,
                                  SETTINGS_SOUNDS,
                                  SETTINGS_VIBRATION,
                                  SETTINGS_LANGUAGE,
                                  SETTINGS_FONT_SIZE,
                                  SETTINGS_KEYBOARD,
                                  SETTINGS_PRIVACY,
                                  SETTINGS_SUPPORT,
                                  YOU,
                                  LEADERBOARD_TITLE,
                                  LEADERBOARD_GOLD,
                                  LEADERBOARD_SILVER,
                                  LEADERBOARD_BRONZE,
                                  LEADERBOARD_NOBODY,
                                  CLASSES_TITLE,
                                  CLASS_N,
                                  CLASS_CANDIDATE_EXPERT,
                                  CLASS_EXPERT,
                                  CLASS_SENIOR_EXPERT,
                                  CLASS_CANDIDATE_MASTER,
                                  CLASS_MASTER,
                                  CLASS_SENIOR_MASTER,
                                  CLASS_CANDIDATE_MAGISTER,
                                  CLASS_MAGISTER,
                                  CLASS_SENIOR_MAGISTER,
                                  CLASS_ACHIEVED,
                                  CLASS_ACHIEVED_TITLE,
                                  CLASS_ACHIEVED_CONGRATULATION_MOBILE,
                                  CLASS_ACHIEVED_CONGRATULATION_TABLET,
                                  HIGHEST_CLASS_ACHIEVED,
                                  QUIZZES,
                                  CLASSES_PROGRESS_0,
                                  CLASSES_PROGRESS_1};
    // Both bounds belong to the range, so a family gives LAST - FIRST + 1 keys, and none if LAST
    // is below FIRST. Widening a range in the constants is enough to have its new keys listed.
    for (int bot = BOT_FIRST; bot <= BOT_LAST; ++bot)
        keys.push_back(engine::Format(BOT_FORMAT, bot));
    for (int user = USER_FIRST; user <= USER_LAST; ++user)
        keys.push_back(engine::Format(USER_FORMAT, user));
    // The number goes into the key exactly as counted, so the bounds must use the same numbering
    // as the keys in the tables.
    for (int day = DAY_FIRST; day <= DAY_LAST; ++day)
        keys.push_back(engine::Format(DAY_FORMAT, day));
    for (int month = MONTH_FIRST; month <= MONTH_LAST; ++month)
        keys.push_back(engine::Format(MONTH_FORMAT, month));
    // These keys carry the language's string and not its number. The loop follows the list of
    // supported languages, so a language added there gets its key here without a change to this
    // function, and its text is then expected under that key.
    for (SystemLanguageOrvanta language : AppLocalization::SUPPORT_LANGUAGES)
        keys.push_back(engine::Format(LANG_NEW_FORMAT, AppLocalization::GetLanguageString(language)));
    return keys;
}

}  // namespace Orvanta::Localizations
