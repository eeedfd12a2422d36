/*
 * Produces the text of sample legacy documents for tests. Each function feeds a DocumentWriter
 * member by member and returns what Write() gives; the form argument is passed on to the writer,
 * so one sample can be had in several spellings. Values come from a sample struct where tests may
 * vary them and are fixed literals elsewhere. The writer call chosen for a member is part of the
 * sample, because flags, numbers and ready-made strings go through different calls.
 */
#include "migration/testing/AppSamples.h"

namespace Client::Scripts::React::Testing {

// Members taken from app can be varied by a test; the literals are the same in every sample. With
// the defaults only langFrOffered is true among the offered-language flags, which fits the
// customLanguage "fr". Hints and fiftyFifty are integers passed through NumberText, sessionCounter
// goes through Number, and totalLevels is already a string in the struct.
std::string WritePersistApp(const AppSample& app, LegacyForm form) {
    DocumentWriter writer(form);
    writer.Persist()
        .Wrapped("installAppVersion", app.InstallAppVersion)
        .Wrapped("appVersion", app.AppVersion)
        .Number("sessionCounter", app.SessionCounter)
        .Wrapped("installDate", app.InstallDate)
        .Flag("vibration", app.Vibration)
        .Flag("sound", app.Sound)
        .Wrapped("prevSoundName", app.PrevSoundName)
        .NumberText("hints", app.Hints)
        .NumberText("fiftyFifty", app.FiftyFifty)
        .Text("totalLevels", app.TotalLevels)
        .Wrapped("sessionDate", app.SessionDate)
        .NumberText("nextFreeHintTime", app.NextFreeHintTime)
        .Flag("freeHintAvailable", app.FreeHintAvailable)
        .Flag("freeHintAnimation", false)
        .Text("testGroupName", "A")
        .Text("gameModeExceptDaily", "main")
        .Wrapped("customLanguage", app.CustomLanguage)
        .Text("languageToOffer", "es")
        .Flag("langPtOffered", false)
        .Flag("langEsOffered", false)
        .Flag("langFrOffered", app.LangFrOffered)
        .Flag("langRuOffered", false)
        .Flag("langTrOffered", false)
        .Flag("langItOffered", false)
        .Flag("langDeOffered", false)
        .Flag("langPlOffered", false)
        .Flag("langMsOffered", false)
        .Flag("langIdOffered", false)
        .Flag("langSvOffered", false)
        .Wrapped("initLevelsLang", app.InitLevelsLang)
        .Text("moreAppsLastShown", "0")
        .Text("specialGiftsPerDay", "1")
        .Text("showSpecialGiftPopup", "false")
        .Text("increaseFreeHintsInterval", "false")
        .Text("allLevelsDoneEventSent", "false")
        .Text("closedDailyMode", "false")
        .Text("closedBooksMode", "true")
        .Text("animationSpeed", "1")
        .Text("cpeEventSent", "true")
        .Text("hasMessagingPermission", "true")
        .Text("frenchKeyboardType", app.FrenchKeyboardType)
        .Wrapped("fontSize", app.FontSize)
        .Wrapped("userId", app.UserId);
    // The value differs from the default 12 on purpose of the check: a reader that took "Hints"
    // instead of "hints" would show 99. The writer is a named variable because this member depends
    // on the form.
    if (writer.Lenient())
        writer.Exact("Hints", 99);  // the typed accessor's own name: claimed and ignored
    return writer.Write();
}

// The two booleans go through Flag, while the counters and the timestamp are strings in the struct
// and are passed on as they are, so a test can also supply text that is not a number.
std::string WritePersistAnalytics(const AnalyticsSample& analytics, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Flag("technicalEventSent", analytics.TechnicalEventSent)
        .Flag("cpaConditionSent", analytics.CpaConditionSent)
        .Text("numberOfContinuousDaysInTheGame", analytics.NumberOfContinuousDaysInTheGame)
        .Text("countOfGameToday", analytics.CountOfGameToday)
        .Text("cpaDayTimestamp", analytics.CpaDayTimestamp)
        .Write();
}

// classesConfig is JSON that the struct already holds as text, so it goes through Text; JsonText
// is used elsewhere for values still held as Json. Of the three flags only tutorShown is a bool,
// the tooltip ones are strings.
std::string WritePersistClasses(const ClassesSample& classes, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Text("classesConfig", classes.ClassesConfig)
        .FlagText("tutorShown", classes.TutorShown)
        .Text("showTooltip", classes.ShowTooltip)
        .Text("tooltipShown", classes.TooltipShown)
        .Write();
}

std::string WritePersistTutorial(const TutorialSample& tutorial, LegacyForm form) {
    // One symbol serves both word lists below, so the solution word and the clue describe the same
    // letter "H" at index 1.
    const Json symbol = {{"Id", 1}, {"Value", "H"}, {"Correct", "H"}, {"Index", 1}};
    // Json::array is spelled out so that a list with a single element stays a list. The phrase
    // "HI" has only one symbol in its Data, so the sample is not a complete word.
    const Json words = Json::array({{{"Phrase", "HI"},
                                     {"Data", Json::array({symbol})},
                                     {"Correct", false},
                                     {"EventSending", false},
                                     {"IsFullWord", true}}});
    const Json clues = Json::array({{{"Correct", true},
                                     {"IsFullWord", true},
                                     {"Question", "A greeting"},
                                     {"Data", Json::array({symbol})},
                                     {"EventSending", true}}});
    DocumentWriter writer(form);
    // An std::nullopt stands for a number the player's state does not have; the member is still
    // handed to the writer. NumberText takes both plain and optional integers, so
    // tutorialActiveSolutionWordIndex can be emptied by a test, while tutorialActiveTableWordIndex
    // and waitTableSymbol are empty in every sample.
    writer.Persist()
        .NumberText("tutorialStep", tutorial.TutorialStep)
        .JsonText("tutorialSolutionWords", words)
        .JsonText("tutorialTableWords", clues)
        .Wrapped("tutorialLevelTitle", tutorial.TutorialLevelTitle)
        .NumberText("tutorialActiveIndex", 1)
        .NumberText("tutorialActiveId", 1)
        .NumberText("tutorialActiveSolutionWordIndex", tutorial.TutorialActiveSolutionWordIndex)
        .NumberText("tutorialActiveTableWordIndex", std::nullopt)
        .JsonText("tutorialCorrectIndexList", tutorial.TutorialCorrectIndexList)
        .FlagText("isTutorialComplete", tutorial.IsTutorialComplete)
        .NumberText("waitTableSymbol", std::nullopt)
        .Wrapped("waitKeyboardSymbol", "H")
        .JsonText("trackedEventIndex", Json::array({0, 1}));
    // Without a position the member is written as empty text, not left out, so readers must accept
    // both an X/Y object and "". The defaults 0.5 and 1.25 are exact in binary, so converting them
    // from float adds no stray digits.
    if (tutorial.HandPosition)
        writer.JsonText("handPosition",
                        {{"X", tutorial.HandPosition->first}, {"Y", tutorial.HandPosition->second}});
    else
        writer.Text("handPosition", "");
    writer.FlagText("pending", false)
        .FlagText("bookTutor", tutorial.BookTutor)
        .FlagText("hideCurrentSymbol", false)
        .FlagText("locksTutor1Shown", tutorial.LocksTutor1Shown)
        .FlagText("locksTutor2Shown", tutorial.LocksTutor2Shown)
        .FlagText("locksTutor3Shown", false)
        .FlagText("locksTutor4Shown", false)
        .FlagText("showLocksTutorRepeated", false);
    // The 9 differs from the default step 5, so a reader that picked the wrong spelling would be
    // noticed.
    if (writer.Lenient())
        writer.Exact("TutorialStep", "9");  // the typed accessor's own name: claimed and ignored
    return writer.Write();
}

// Every value is passed as text, even the numbers, the boolean and the list of thresholds, so a
// reader has to parse "[0.01,0.05]" a second time to get two numbers.
std::string WritePersistAds(LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Text("lastInterDisplayTime", "1700000000000")
        .Text("adsCumulativeRevenue", "0.42")
        .Text("cumulativeStepRevenue", "0.02")
        .Text("cumulativeStepRevenueIndex", "1")
        .Text("revenueThresholdSteps", "[0.01,0.05]")
        .Text("rewardInProgress", "false")
        .Write();
}

// Mixes real booleans with text members, unlike the ads sample, where even rewardInProgress is the
// text "false".
std::string WritePersistGdpr(LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Flag("gdprAccept", true)
        .Text("gdprGroup", "B")
        .Flag("isShowGDPR", false)
        .Text("gdprShowDate", "2023-03-01")
        .Flag("consentChecked", true)
        .Flag("needToShowConsentForm", false)
        .Flag("consentRequestSent", true)
        .Write();
}

std::string WritePersistRate(LegacyForm form) {
    return DocumentWriter(form).Persist().Text("rateShownLevel", "30").Write();
}

std::string WritePersistSettingsScreen(LegacyForm form) {
    return DocumentWriter(form).Persist().Text("settingsSubview", "sound").Write();
}

std::string WritePersistDevSettings(LegacyForm form) {
    return DocumentWriter(form).Persist().Text("skipLevelButton", "on").Write();
}

std::string WritePersistDeepLink(LegacyForm form) {
    return DocumentWriter(form).Persist().Flag("booksUnlockedByDeepLink", true).Write();
}

std::string WritePersistWinScreen(LegacyForm form) {
    // The theme is built first as a Json value with Build(), because it is nested in the document;
    // Write() is kept for the outermost writer, whose text is returned. The inner writers get the
    // same form, so nested members follow it too, but only the outer one calls Persist().
    const Json theme =
        DocumentWriter(form)
            .Value("levels",
                   Json::array({DocumentWriter(form).Text("key", "7").Flag("hasFactImg", true).Build()}))
            .Text("lang", "en")
            .Text("name", "Sky")
            .Text("key", "1001")
            .Build();
    // The indexes go through Number, whereas the keys inside the theme, "1001" and "7", are text.
    // Phrase and solution are equal, which shows a solved level.
    return DocumentWriter(form)
        .Persist()
        .Number("themeIndex", 3)
        .Value("theme", theme)
        .Text("phrase", "SUN UP")
        .Text("solution", "SUN UP")
        .Value("tableWords",
               Json::array(
                   {DocumentWriter(form).Text("word", "SUN").Text("question", "It shines by day").Build()}))
        .Number("levelIndex", 2)
        .Write();
}

}  // namespace Client::Scripts::React::Testing
