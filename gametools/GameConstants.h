#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "ui/audio/FadeParams.h"

// The game's shared constants, grouped as the game groups them.
namespace Client::GameConstants {

inline constexpr const char* GdprAcceptValueKey = "gdpr_accept_value";
// A positive amount, as in "+5".
inline constexpr const char* PlusTemplate = "+{0}";

// The addresses of the maker's pages and mail, a packaged setting ("SupportLinksConfig"). The defaults are
// used until the setting is applied.
struct SupportLinksConfig {
    std::string PrivacyUrl = "https://www.quintavo.app/privacy/";
    std::string TermsUrl = "https://www.quintavo.app/terms/";
    std::string SupportMail = "support@quintavo.app";

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"PrivacyUrl", &SupportLinksConfig::PrivacyUrl},
                          engine::json::Field{"TermsUrl", &SupportLinksConfig::TermsUrl},
                          engine::json::Field{"SupportMail", &SupportLinksConfig::SupportMail}};
    }
};

// Replaces the addresses; an empty one keeps its default.
void Configure(SupportLinksConfig config);
const std::string& PrivacyUrl();
const std::string& TermsUrl();
const std::string& SupportMail();

// Keys of the game's entries in the preferences. Some are reserved: nothing reads them yet.
namespace PlayerPrefsKeys {
inline constexpr const char* TutorialCompletedPrefsKey = "tc";
inline constexpr const char* FirstGameplayTutorialCompletedPrefsKey = "fgtc";
inline constexpr const char* FirstMenuTutorialCompletedPrefsKey = "fmtc";
inline constexpr const char* CompletedLevelsCountKey = "cml";
inline constexpr const char* StartedLevelsCountKey = "slc";
inline constexpr const char* TotalCompletedGamesCountKey = "tcgc";
inline constexpr const char* UserId = "uid";
inline constexpr const char* BonusTime = "bonus_time";
inline constexpr const char* RemoveListLastModifiedKey = "rllm";
inline constexpr const char* LastInterstitialShowTimeKey = "last_inter";
inline constexpr const char* NextLevelIndex = "nli";
inline constexpr const char* LastPlayedLevelIndex = "lpli";
inline constexpr const char* Theme = "cur_theme";
inline constexpr const char* ContactUsTerms = "cnt_terms";
inline constexpr const char* DailyGoalsLastModifiedKey = "dglmd";
inline constexpr const char* DailyUnlockedPopupWasShown = "dupws";
inline constexpr const char* InvalidDailyGoalsCacheCleanupCompletedKey = "idgccck";
inline constexpr const char* ABTestName = "abtn";
inline constexpr const char* ABGroupName = "abgn";
}  // namespace PlayerPrefsKeys

namespace Lives {
inline constexpr const char* CurrencyPrefsKey = "lcc";
inline constexpr const char* LastRestoreTimePrefsKey = "llrt";
inline constexpr const char* EndUnlimitedTimePrefsKey = "leut";
inline constexpr const char* SkipInterstitialPrefsKey = "lsi";
inline constexpr const char* LiveOnDepositPrefsKey = "lod";
inline constexpr const char* DepositDateTimePrefsKey = "edt";
}  // namespace Lives

namespace Coins {
inline constexpr const char* CurrencyPrefsKey = "ccc";
inline constexpr int RewardCount = 20;
}  // namespace Coins

namespace Hints {
inline constexpr const char* LastFreeHintTimeKey = "lhft";
}  // namespace Hints

namespace Localization {
// The interface language the player chose.
inline constexpr const char* LanguageCurrentKey = "lang";
}  // namespace Localization

namespace Migration {
// Set once the previous edition's data was converted.
inline constexpr const char* MigrationPrefsKey = "mpk";
inline constexpr const char* NegativeThemeIndexHealingCompletedKey = "ntihck";
}  // namespace Migration

// Spacing in interface units on a phone and on a tablet.
namespace Constants {
inline constexpr int PHONE_SPACE = 75;
inline constexpr int TABLET_SPACE = 150;
}  // namespace Constants

// Folders of the saved and cached data under the application's data folder.
namespace FileName {
inline constexpr const char* SAVES_FOLDER = "saves";
inline constexpr const char* EMBEDDED_FOLDER = "embedded";
inline constexpr const char* CACHE_FOLDER = "cache";
inline constexpr const char* LEVELS_FOLDER = "levels";
inline constexpr const char* PROGRESS_SAVE_FOLDER = "progress";
inline constexpr const char* THEMES_FOLDER = "themes";
}  // namespace FileName

// Names that deep links and notifications carry; the game acts on the last three.
namespace DeepLinks {
inline constexpr const char* ONBOARDING = "onboarding";
// INFINITY is a standard macro, so this one carries a suffix.
inline constexpr const char* INFINITY_MODE = "infinity";
inline constexpr const char* SHOP = "notification_free_hint";
inline constexpr const char* HELPERS = "promt_notification";
inline constexpr const char* QUIZ = "quiz_notification";
}  // namespace DeepLinks

// Placement names of ad requests and of their analytics.
namespace AdsPlacement {
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* ContinueGame = "continue_game";
inline constexpr const char* ExitGame = "exit_game";
inline constexpr const char* WinGame = "win";
inline constexpr const char* FinishLevel = "finish_level";
inline constexpr const char* Main = "main";
inline constexpr const char* SettingsClose = "settings_close";
inline constexpr const char* QuizStart = "quiz_start";
inline constexpr const char* QuizComplete = "quiz_completed";
inline constexpr const char* Hint = "hint";
inline constexpr const char* DailyUnlock = "daily_unlock";
inline constexpr const char* ShopHint = "shop_hint";
inline constexpr const char* QuizMistake = "quiz_mistake";
inline constexpr const char* QuizFiftyFifty = "quiz_fifty_fifty";
}  // namespace AdsPlacement

namespace Analytics {
// Parameter values of analytics events.
namespace Params {
inline constexpr const char* MainScreenKey = "main_screen";
inline constexpr const char* GameScreenKey = "game_screen";
inline constexpr const char* GalleryKey = "gallery";
inline constexpr const char* LevelKey = "level";
inline constexpr const char* ContinueKey = "continue";
inline constexpr const char* AdsKey = "ads";
inline constexpr const char* CloseKey = "close";
inline constexpr const char* UnitKey = "unit";
inline constexpr const char* NoInternetKey = "no_internet";
inline constexpr const char* NoAdKey = "no_ad";
inline constexpr const char* BoosterBackKey = "booster_back";
inline constexpr const char* BoosterWinKey = "booster_win";
inline constexpr const char* MainLevelsListGroupName = "main_levels_list";
inline constexpr const char* ShopKey = "shop";
inline constexpr const char* NullKey = "null";
inline constexpr const char* MoneyKey = "money";
inline constexpr const char* HintKey = "hint";
// With a hyphen, unlike the ad placement.
inline constexpr const char* FiftyFiftyKey = "fifty-fifty";
}  // namespace Params

// Why a level was restarted (reserved: no event sends them yet).
namespace RestartReasons {
inline constexpr const char* LoseScreenRestart = "lose_screen_restart";
inline constexpr const char* LoseScreenExit = "lose_screen_exit_play";
inline constexpr const char* LevelExit = "level_exit_play";
inline constexpr const char* AppRestart = "app_restart_play";
}  // namespace RestartReasons
}  // namespace Analytics

namespace Timer {
// Unit texts (reserved).
inline constexpr const char* TimerTemplateSeconds = "time_s";
inline constexpr const char* TimerTemplateMinutes = "time_m";
inline constexpr const char* TimerTemplateHours = "time_h";
inline constexpr const char* TimerTemplateDays = "time_d";
// Countdowns with each number two digits wide in a fixed-width span.
inline constexpr const char* FormatTemplate1 = "<mspace=0.6em>{0:D2}</mspace>";
inline constexpr const char* FormatTemplate2 = "<mspace=0.6em>{0:D2}</mspace>:<mspace=0.6em>{1:D2}</mspace>";
inline constexpr const char* FormatTemplate3 =
    "<mspace=0.6em>{0:D2}</mspace>:<mspace=0.6em>{1:D2}</mspace>:<mspace=0.6em>{2:D2}</mspace>";
}  // namespace Timer

namespace Audio {
// From 0 at time 0 to 1 at time 1, flat at both ends.
inline const engine::AnimationCurve EaseInOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
inline const Orvanta::Core::Audio::FadeParams AmbientFadeParams{0.4f, EaseInOut};
}  // namespace Audio

// Seconds a content request that asks to run again waits before each further try; the last one repeats.
namespace Retries {
// Text and Protocol Buffers documents from the content servers.
inline const std::vector<float> DEFAULT{5, 5, 5, 5};
// Pictures from the content servers.
inline const std::vector<float> IMAGES_DEFAULT{10, 10, 10, 10};
}  // namespace Retries

// The game's named fixed colours, all opaque.
namespace Colors {
inline constexpr engine::Color BLUE_COLOR = engine::Color::FromBytes(0x4F, 0x8F, 0xD9);
inline constexpr engine::Color BLUE_INACTIVE_COLOR = engine::Color::FromBytes(0xCB, 0xDD, 0xF3);
inline constexpr engine::Color GAMEPLAY_HINT_ACTIVE = engine::Color::FromBytes(0xFF, 0xD1, 0x59);
inline constexpr engine::Color GAMEPLAY_HINT_INACTIVE = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
// The board: cells, their number circles, the clue rows' marks.
inline constexpr engine::Color GAMEPLAY_ORANGE_BORDER = engine::Color::FromBytes(0xFF, 0xBA, 0x59);
inline constexpr engine::Color GAMEPLAY_ORANGE_BACKGROUND = engine::Color::FromBytes(0xFF, 0xD8, 0x74);
inline constexpr engine::Color GAMEPLAY_BLUE_BACKGROUND = engine::Color::FromBytes(0xE3, 0xFE, 0xFF);
inline constexpr engine::Color GAMEPLAY_BLUE_BORDER = engine::Color::FromBytes(0xCF, 0xF4, 0xF5);
inline constexpr engine::Color GAMEPLAY_BLUE_SHADOW = engine::Color::FromBytes(0xD4, 0xE6, 0xFF);
inline constexpr engine::Color GAMEPLAY_BLUE_BORDER_SELECTED = engine::Color::FromBytes(0x07, 0xAC, 0xB5);
inline constexpr engine::Color GAMEPLAY_GREEN_CIRCLE_COMPLETED = engine::Color::FromBytes(0x1F, 0xA6, 0xBC);
inline constexpr engine::Color GAMEPLAY_GREEN_BACKGROUND_COMPLETED =
    engine::Color::FromBytes(0xDF, 0xFF, 0xFC);
inline constexpr engine::Color GAMEPLAY_RED_BACKGROUND = engine::Color::FromBytes(0xFF, 0xE6, 0xE1);
inline constexpr engine::Color GAMEPLAY_GRAY_BORDER = engine::Color::FromBytes(0xE7, 0xEF, 0xF9);
inline constexpr engine::Color GAMEPLAY_GRAY_QUESTION = engine::Color::FromBytes(0xE5, 0xED, 0xF6);
inline constexpr engine::Color GAMEPLAY_GRAY_SHADOW = engine::Color::FromBytes(0xD4, 0xE6, 0xFF);
inline constexpr engine::Color GAMEPLAY_WORD_LETTER_VIEW_BLACK = engine::Color::FromBytes(0x24, 0x39, 0x5F);
inline constexpr engine::Color GAMEPLAY_ORANGE_PRIMARY = engine::Color::FromBytes(0xFF, 0x99, 0x00);
// The calendar and the daily tabs.
inline constexpr engine::Color DEFAULT_GRAY_COLOR = engine::Color::FromBytes(0xE1, 0xEF, 0xFF);
inline constexpr engine::Color CALENDAR_IN_PROGRESS_ORANGE = engine::Color::FromBytes(0xFF, 0xF4, 0xE8);
inline constexpr engine::Color CALENDAR_COMPLETED_GRAY_BLUE = engine::Color::FromBytes(0xE8, 0xF2, 0xFF);
inline constexpr engine::Color CALENDAR_INACTIVE_TEXT_COLOR = engine::Color::FromBytes(0xA0, 0xA3, 0xB1);
inline constexpr engine::Color CALENDAR_DEFAULT_TEXT_COLOR = engine::Color::FromBytes(0x58, 0x68, 0x7B);
inline constexpr engine::Color DAILY_TAB_SWITCHER_TEXT_COLOR = engine::Color::FromBytes(0x6D, 0x81, 0x98);
// Byte colours of the quiz, the daily goals and the keyboards.
inline constexpr engine::Color32 QUIZ_BOOSTER_INACTIVE{0xA5, 0xC4, 0xE8, 0xFF};
inline constexpr engine::Color32 QUIZ_BOOSTER_ACTIVE{0x43, 0xD8, 0xAB, 0xFF};
inline constexpr engine::Color32 QUIZ_BUTTON_ACTIVE{0x59, 0x91, 0xD2, 0xFF};
inline constexpr engine::Color32 DAILY_GOALS_ACTIVE{0x4B, 0x65, 0x84, 0xFF};
inline constexpr engine::Color32 DAILY_GOALS_COMPLETED{0x82, 0xA2, 0xC8, 0xFF};
inline constexpr engine::Color32 GAMEPLAY_GRAY_IOS_KEYBOARD{0xD1, 0xD5, 0xDC, 0xFF};
inline constexpr engine::Color32 GAMEPLAY_GRAY_IOS_BUTTON{0xB6, 0xBD, 0xC8, 0xFF};
inline constexpr engine::Color32 GAMEPLAY_GRAY_ANDROID_KEYBOARD{0xEA, 0xEA, 0xEA, 0xFF};
inline constexpr engine::Color32 GAMEPLAY_GRAY_ANDROID_BUTTON{0xD7, 0xD7, 0xD7, 0xFF};
}  // namespace Colors

}  // namespace Client::GameConstants
