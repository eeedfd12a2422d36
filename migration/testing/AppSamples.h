#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "migration/testing/DocumentWriter.h"

namespace Client::Scripts::React::Testing {

// The application document ("persist-app") of a French player with hints to spare.
struct AppSample {
    std::string InstallAppVersion = "1.4.2";
    std::string AppVersion = "1.9.0";
    std::int32_t SessionCounter = 17;
    std::string InstallDate = "2023-03-01";
    bool Vibration = true;
    bool Sound = false;
    std::string PrevSoundName = "click";
    std::int32_t Hints = 12;
    std::int32_t FiftyFifty = 3;
    std::string TotalLevels = "240";
    std::string SessionDate = "15-05";
    std::optional<std::int64_t> NextFreeHintTime = 1700000000000;
    bool FreeHintAvailable = false;
    std::string CustomLanguage = "fr";
    std::string InitLevelsLang = "fr";
    bool LangFrOffered = true;
    std::string FrenchKeyboardType = "1";
    std::string FontSize = "medium";
    std::string UserId = "u-42";
};
std::string WritePersistApp(const AppSample& app, LegacyForm form);

// "persist-analytics".
struct AnalyticsSample {
    bool TechnicalEventSent = true;
    bool CpaConditionSent = true;
    std::string NumberOfContinuousDaysInTheGame = "4";
    std::string CountOfGameToday = "2";
    std::string CpaDayTimestamp = "1700000000000";
};
std::string WritePersistAnalytics(const AnalyticsSample& analytics, LegacyForm form);

// "persist-classes": the classes tutorial was shown.
struct ClassesSample {
    std::string ClassesConfig = R"([{"name":"novice","quizzes":0}])";
    bool TutorShown = true;
    std::string ShowTooltip = "false";
    std::string TooltipShown = "true";
};
std::string WritePersistClasses(const ClassesSample& classes, LegacyForm form);

// "persist-tutorial": the tutorial reached step 5 with the first two lock tutorials shown.
struct TutorialSample {
    std::int32_t TutorialStep = 5;
    std::string TutorialLevelTitle = "Welcome";
    std::optional<std::int32_t> TutorialActiveSolutionWordIndex = 0;
    std::vector<std::int32_t> TutorialCorrectIndexList{1, 2};
    std::optional<std::pair<float, float>> HandPosition{{0.5F, 1.25F}};
    bool IsTutorialComplete = false;
    bool LocksTutor1Shown = true;
    bool LocksTutor2Shown = true;
    bool BookTutor = false;
};
std::string WritePersistTutorial(const TutorialSample& tutorial, LegacyForm form);

// The documents no conversion reads, with fixed values: ads revenue "0.42"; consent accepted in group "B";
// rate prompt shown at level "30"; the settings' "sound" sub-view; the skip button "on"; books unlocked by a
// link; the last win screen of theme 3, level 2, "SUN UP".
std::string WritePersistAds(LegacyForm form);
std::string WritePersistGdpr(LegacyForm form);
std::string WritePersistRate(LegacyForm form);
std::string WritePersistSettingsScreen(LegacyForm form);
std::string WritePersistDevSettings(LegacyForm form);
std::string WritePersistDeepLink(LegacyForm form);
std::string WritePersistWinScreen(LegacyForm form);

}  // namespace Client::Scripts::React::Testing
