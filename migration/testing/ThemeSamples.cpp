/*
 * Writes the main, daily, book and bundle themes as the documents that the conversion reads.
 * Private helpers build levels, themes and mappings as JSON values; the persisted main and daily
 * themes embed these as JSON text, the backups as values. A level has three layouts here, for the
 * stored theme, the theme file and the server's daily theme, so choose the helper by the document
 * it goes into. The book and bundle writers fill most members with constants. ManyThemes and
 * YearOfDays generate bulk data for the samples.
 */
#include "migration/testing/ThemeSamples.h"

#include "engine/time/DateTime.h"

namespace Client::Scripts::React::Testing {
namespace {

// The level as ThemeJson stores it. The update time and the fact-image flag are handed to the
// writer even when unset, whereas ThemesLevelJson skips them. Clue masks are not written in this
// layout.
Json LevelDataJson(const ThemeLevelSample& level, LegacyForm form) {
    Json words = Json::array();
    for (const ClueSample& clue : level.Words)
        words.push_back(DocumentWriter(form).Text("word", clue.Word).Text("question", clue.Question).Build());
    return DocumentWriter(form)
        .Number("key", level.Key)
        .Number("prior", level.Prior)
        .Text("phrase", level.Phrase)
        .Text("solution", level.Solution)
        .Value("words", std::move(words))
        .Text("wordstype", "words")
        .Text("fact_img", "")
        .Text("fact_tab_img", "")
        .Number("headertext", 0)
        .Number("lastupdate", level.LastUpdate)
        .Flag("hasFact_img", level.HasFactImg)
        .Flag("hasFact_tab_img", std::nullopt)
        .Flag("publish", true)
        .Build();
}

// The level as a theme file holds it. Unlike LevelDataJson it carries the clue masks and has no
// hasFact_tab_img key.
Json ThemesLevelJson(const ThemeLevelSample& level, LegacyForm form) {
    Json words = Json::array();
    for (const ClueSample& clue : level.Words) {
        DocumentWriter word(form);
        word.Text("word", clue.Word).Text("question", clue.Question);
        // A clue without a mask gets no mask key at all, which is why the clue is built in steps
        // and not in one chain.
        if (clue.Mask)
            word.Text("mask", *clue.Mask);
        words.push_back(word.Build());
    }
    DocumentWriter writer(form);
    writer.Number("key", level.Key)
        .Number("prior", level.Prior)
        .Text("phrase", level.Phrase)
        .Text("solution", level.Solution)
        .Value("words", std::move(words))
        .Text("wordstype", "words")
        .Text("fact_img", "")
        .Text("fact_tab_img", "")
        .Number("headertext", 0);
    // A level without a time or a fact-image flag leaves the keys out.
    if (level.LastUpdate)
        writer.Number("lastupdate", level.LastUpdate);
    // The test is for presence, not for the value: a flag set to false is still written, and an
    // unset one drops the key.
    if (level.HasFactImg)
        writer.Flag("hasFact_img", level.HasFactImg);
    return writer.Flag("publish", true).Build();
}

// A level as the content server writes it (ReactThemeLevel), read strictly: numbers stay numbers.
Json ServerLevelJson(const ThemeLevelSample& level) {
    Json words = Json::array();
    // The mask key is there on each clue, as null where the clue has none, while theme files omit
    // it.
    for (const ClueSample& clue : level.Words)
        words.push_back({{"question", clue.Question},
                         {"word", clue.Word},
                         {"mask", clue.Mask ? Json(*clue.Mask) : Json()}});
    // Unset values become 0 for the time and false for the flag, so neither key is missing or null
    // in this layout.
    return {{"key", level.Key},
            {"prior", level.Prior},
            {"phrase", level.Phrase},
            {"solution", level.Solution},
            {"words", std::move(words)},
            {"lastupdate", level.LastUpdate.value_or(0)},
            {"hasFact_img", level.HasFactImg.value_or(false)},
            {"hasFact_tab_img", false}};
}

// The form changes just the spelling of one key here. The levels come from ServerLevelJson, which
// takes no form, so numbers stay numbers in both.
Json DailyThemeJson(const DailyThemeSample& theme, LegacyForm form) {
    Json levels = Json::array();
    for (const ThemeLevelSample& level : theme.Levels)
        levels.push_back(ServerLevelJson(level));
    // The change time's key is "lastUpdate"; the lenient form spells it in lower case, as keys match anyway.
    return {{"key", theme.Key},
            {"name", theme.Name},
            {form == LegacyForm::Plain ? "lastUpdate" : "lastupdate", theme.LastUpdate},
            {"levels", std::move(levels)},
            {"lang", theme.Lang}};
}

// Turns a range of key and value pairs into an object, for the day and month tables of the daily
// theme. A repeated key keeps its last value, and an empty range gives {} and not null.
template <class Pairs>
Json ObjectOf(const Pairs& pairs) {
    Json object = Json::object();
    for (const auto& [key, value] : pairs)
        object[key] = value;
    return object;
}

Json MappingJson(const std::vector<MappingSample>& mapping, LegacyForm form) {
    Json rows = Json::array();
    for (const MappingSample& row : mapping)
        rows.push_back(DocumentWriter(form)
                           .Number("expectedIndex", row.ExpectedIndex)
                           .Number("loopedIndex", row.LoopedIndex)
                           .Number("themeIndex", row.ThemeIndex)
                           .Build());
    return rows;
}

// Relies on the header's declaration of ThemeJson, which is defined further down.
Json ThemeList(const std::vector<ThemeSample>& themes, LegacyForm form) {
    Json list = Json::array();
    for (const ThemeSample& theme : themes)
        list.push_back(ThemeJson(theme, form));
    return list;
}

}  // namespace

// Generates languages times themesPerLanguage themes, grouped by language. The keys follow from
// the position, so a test can compute them: language 1, theme 2 has key 20002, and its level 3 has
// key 2000203. A count of zero languages or themes gives an empty list.
std::vector<ThemeSample> ManyThemes(int languages, int themesPerLanguage, int levelsPerTheme) {
    static const char* const Languages[] = {"en", "fr", "de", "es", "it", "pt",
                                            "ru", "tr", "pl", "ms", "id", "sv"};
    std::vector<ThemeSample> themes;
    for (int language = 0; language < languages; ++language) {
        for (int index = 0; index < themesPerLanguage; ++index) {
            ThemeSample theme;
            // Each language has a block of 10000 keys, and each theme below a block of 100 level
            // keys, so keys stay unique up to 10000 themes per language and 100 levels per theme.
            theme.Key = 10000 * (language + 1) + index;
            // After twelve languages the codes repeat: a thirteenth block is "en" again, with keys
            // of its own but the same theme indices.
            theme.Lang = Languages[language % 12];
            theme.ThemeIndex = index;
            theme.Name = "Theme " + std::to_string(index);
            // Drops whatever levels a default ThemeSample holds, so the theme has exactly
            // levelsPerTheme of them.
            theme.Levels.clear();
            // The prior falls as the key rises: three levels get 3, 2 and 1, so sorting by prior
            // reverses the written order. The fact-image flag alternates, true on even levels.
            for (int level = 0; level < levelsPerTheme; ++level)
                theme.Levels.push_back({theme.Key * 100 + level,
                                        levelsPerTheme - level,
                                        "SUN UP HIGH",
                                        "SUN UP HIGH",
                                        {{"SUN", "It shines by day", std::nullopt}, {"UP", "Not down", "U_"}},
                                        1690000000000 + level,
                                        level % 2 == 0});
            themes.push_back(std::move(theme));
        }
    }
    return themes;
}

// The theme as the persisted state and the backup hold it, with levels from LevelDataJson and no
// image names; WriteThemeFile writes the fuller record.
Json ThemeJson(const ThemeSample& theme, LegacyForm form) {
    Json levels = Json::array();
    for (const ThemeLevelSample& level : theme.Levels)
        levels.push_back(LevelDataJson(level, form));
    return DocumentWriter(form)
        .Number("key", theme.Key)
        .Number("prior", theme.Prior)
        .Text("name", theme.Name)
        .Value("levels", std::move(levels))
        .Number("lastupdate", theme.LastUpdate)
        .Flag("publish", true)
        .Text("lang", theme.Lang)
        .Text("type", "main")
        .Number("themeIndex", theme.ThemeIndex)
        .Build();
}

// Uses ThemesLevelJson for the levels, not LevelDataJson, so unset level values are missing from
// the file.
std::string WriteThemeFile(const ThemeSample& theme, LegacyForm form) {
    Json levels = Json::array();
    for (const ThemeLevelSample& level : theme.Levels)
        levels.push_back(ThemesLevelJson(level, form));
    // The image names are derived from the key, such as "10000_icon.png" for key 10000. The large
    // icon is the exception and comes from the sample, so a test can set it freely.
    const std::string key = std::to_string(theme.Key);
    return DocumentWriter(form)
        .Number("key", theme.Key)
        .Number("prior", theme.Prior)
        .Text("name", theme.Name)
        .Text("icon", key + "_icon.png")
        .Value("levels", std::move(levels))
        .Text("medium_icon", key + "_medium.png")
        .Text("large_icon", theme.LargeIcon)
        .Number("lastupdate", theme.LastUpdate)
        .Flag("publish", true)
        .Text("mobile_illustration", key + "_mobile.png")
        .Text("tablet_illustration", key + "_tablet.png")
        .Text("icon_mobile_illustration", key + "_icon_mobile.png")
        .Text("icon_tablet_illustration", key + "_icon_tablet.png")
        .Text("lang", theme.Lang)
        .Text("type", "main")
        .Number("themeIndex", theme.ThemeIndex)
        .Write();
}

// The persisted counterpart of ReactThemesJson: numbers and flags are written as text, and the
// theme, the list of today's themes and the mapping as JSON text.
std::string WritePersistThemes(const ThemesSample& themes, LegacyForm form) {
    DocumentWriter writer(form);
    writer.Persist();
    // An absent theme has two spellings: the text "null" in the plain form and an unset text in
    // the lenient one.
    if (themes.Theme)
        writer.JsonText("theme", ThemeJson(*themes.Theme, form));
    else
        writer.Text("theme", writer.Lenient() ? std::optional<std::string>() : "null");
    // The looped index is passed on as it is, even when unset; ReactThemesJson puts -1 in its
    // place.
    writer.NumberText("themeIndex", themes.ThemeIndex)
        .NumberText("expectedIndex", themes.ExpectedIndex)
        .NumberText("loopedIndex", themes.LoopedIndex)
        .Text("nextTheme", themes.NextTheme)
        .JsonText("todayThemes", ThemeList(themes.TodayThemes, form))
        .NumberText("todayCompletedThemesCount", themes.TodayCompletedThemesCount)
        .NumberText("activeTodayThemeIndex", themes.ActiveTodayThemeIndex)
        .FlagText("isThemesLoading", themes.IsThemesLoading)
        .NumberText("modeLevels", themes.ModeLevels)
        .NumberText("modeWords", themes.ModeWords)
        .FlagText("isNewGame", themes.IsNewGame)
        .JsonText("themesMapping", MappingJson(themes.Mapping, form))
        .Wrapped("todayDate", themes.TodayDate);
    return writer.Write();
}

// The themes as a backup holds them, with nested parts as values. An absent theme is a JSON null,
// and an unset looped index becomes -1, so a test that compares this with the persisted document
// has to expect that number.
Json ReactThemesJson(const ThemesSample& themes, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Value("theme", themes.Theme ? ThemeJson(*themes.Theme, form) : Json())
        .Number("themeIndex", themes.ThemeIndex)
        .Number("expectedIndex", themes.ExpectedIndex)
        .Number("loopedIndex", themes.LoopedIndex.value_or(-1))
        .Text("nextTheme", themes.NextTheme)
        .Text("todayDate", themes.TodayDate)
        .Value("todayThemes", ThemeList(themes.TodayThemes, form))
        .Number("todayCompletedThemesCount", themes.TodayCompletedThemesCount)
        .Number("activeTodayThemeIndex", themes.ActiveTodayThemeIndex)
        .Flag("isThemesLoading", themes.IsThemesLoading)
        .Number("modeLevels", themes.ModeLevels)
        .Number("modeWords", themes.ModeWords)
        .Flag("isNewGame", themes.IsNewGame)
        .Value("themesMapping", MappingJson(themes.Mapping, form))
        .Build();
}

// Lists each day of the year with a number that cycles through 4, 5, 6 and 7. For 2024 that is 366
// entries, from "2024-01-01" with 4 to "2024-12-31" with 5, as 365 % 4 is 1.
std::vector<std::pair<std::string, std::int32_t>> YearOfDays(int year) {
    std::vector<std::pair<std::string, std::int32_t>> days;
    engine::DateTime day(year, 1, 1);
    // The calendar ends the loop, not a day count, so leap years need no special case. AddDays
    // gives a new date, which has to be assigned for the loop to advance.
    for (int i = 0; day.Year() == year; ++i, day = day.AddDays(1))
        days.emplace_back(day.ToString("yyyy-MM-dd"), 4 + i % 4);
    return days;
}

// The persisted counterpart of ReactThemesDailyJson, with the day and month tables as JSON text.
std::string WritePersistThemesDaily(const DailySample& daily, LegacyForm form) {
    DocumentWriter writer(form);
    writer.Persist();
    // An absent daily theme is an empty object here, not the "null" that the main themes document
    // uses in its plain form.
    if (daily.Theme)
        writer.JsonText("theme", DailyThemeJson(*daily.Theme, form));
    else
        writer.Text("theme", "{}");
    writer.NumberText("themeDate", daily.ThemeDate)
        .FlagText("unlocked", daily.Unlocked)
        .FlagText("isNewGame", daily.IsNewGame)
        .JsonText("daysProgress", ObjectOf(daily.DaysProgress))
        .JsonText("monthLevels", ObjectOf(daily.MonthLevels))
        .JsonText("monthTrophies", ObjectOf(daily.MonthTrophies))
        .FlagText("animLevelFinish", daily.AnimLevelFinish);
    // The finish time is a nested object of two numbers, or the text "null" when unset, so the key
    // is written either way.
    if (daily.AnimDayFinish) {
        const auto [seconds, nanos] = *daily.AnimDayFinish;
        // The forms differ in key case and in the type of the seconds: 5 and 7 give
        // {"Seconds":5,"Nanos":7} in the plain form and {"seconds":"5","NANOS":7} in the lenient
        // one.
        writer.JsonText("animDayFinish", writer.Lenient()
                                             ? Json{{"seconds", std::to_string(seconds)}, {"NANOS", nanos}}
                                             : Json{{"Seconds", seconds}, {"Nanos", nanos}});
    } else {
        writer.Text("animDayFinish", "null");
    }
    writer.NumberText("modeLevels", daily.ModeLevels)
        .NumberText("modeWords", daily.ModeWords)
        .FlagText("showDailyBanner", daily.ShowDailyBanner)
        .FlagText("welcomePopupShown", daily.WelcomePopupShown)
        .FlagText("bannerAnimation", daily.BannerAnimation)
        .FlagText("bannerAnimationShown", daily.BannerAnimationShown);
    return writer.Write();
}

// The daily state as a backup holds it. The finish time shrinks to a flag here, true when a time
// is set and otherwise unset, so the time itself can't be checked through a backup. The
// showDailyLevels, isWaitingAd and showBlockedTooltip members are constants that the persisted
// document lacks.
Json ReactThemesDailyJson(const DailySample& daily, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Value("theme", daily.Theme ? DailyThemeJson(*daily.Theme, form) : Json())
        .Number("themeDate", daily.ThemeDate)
        .Flag("unlocked", daily.Unlocked)
        .Flag("isNewGame", daily.IsNewGame)
        .Value("daysProgress", ObjectOf(daily.DaysProgress))
        .Value("monthLevels", ObjectOf(daily.MonthLevels))
        .Value("monthTrophies", ObjectOf(daily.MonthTrophies))
        .Flag("showDailyLevels", true)
        .Flag("animLevelFinish", daily.AnimLevelFinish)
        .Flag("animDayFinish", daily.AnimDayFinish ? std::optional(true) : std::nullopt)
        .Number("modeLevels", daily.ModeLevels)
        .Number("modeWords", daily.ModeWords)
        .Flag("isWaitingAd", false)
        .Flag("showDailyBanner", daily.ShowDailyBanner)
        .Flag("showBlockedTooltip", false)
        .Flag("welcomePopupShown", daily.WelcomePopupShown)
        .Flag("bannerAnimation", daily.BannerAnimation)
        .Flag("bannerAnimationShown", daily.BannerAnimationShown)
        .Build();
}

// Puts the main and the daily state side by side in one document; without a daily sample the
// themesDaily key is left out.
std::string WriteThemesBackup(const ThemesSample& themes, const std::optional<DailySample>& daily,
                              LegacyForm form) {
    DocumentWriter writer(form);
    writer.Value("themes", ReactThemesJson(themes, form));
    if (daily)
        writer.Value("themesDaily", ReactThemesDailyJson(*daily, form));
    return writer.Write();
}

// Writes one book with a single level, plus the progress table. The writer is made first because
// the book's publish text already depends on the form.
std::string WritePersistThemesBooks(const BooksSample& books, LegacyForm form) {
    DocumentWriter writer(form);
    // The level's key is the book's key times 100, so book 7 gets level 700. This record is the
    // same in both forms.
    const Json level = {
        {"key", books.BookKey * 100},
        {"prior", 1},
        {"phrase", "OLD GODS"},
        {"solution", "OLD GODS"},
        {"words", Json::array({{{"question", "Not new"}, {"word", "OLD"}, {"mask", nullptr}}})},
        {"lastupdate", 1690000000000},
        {"hasFact_img", false},
        {"hasFact_tab_img", false}};
    // A book's values are all text; its levels a text holding their JSON array.
    const Json book = {{"key", books.BookKey},
                       {"name", books.BookName},
                       {"prior", "2"},
                       {"nameBGColor", "#223344"},
                       {"type", "book"},
                       {"levels", engine::json::Dump(Json::array({level}))},
                       {"preview", "myths.png"},
                       {"lastUpdate", "1690000000000"},
                       {"publish", writer.Lenient() ? "TRUE" : "true"},
                       {"lang", "en"},
                       {"levelsCount", books.LevelsCount},
                       {"barBGColor", "#556677"}};
    Json progress = Json::object();
    // Each entry gets the same level count and open time, so entries differ by key and state
    // alone.
    for (const auto& [key, state] : books.Progress)
        progress[std::to_string(key)] = {{"state", state},
                                         {"levelsCount", std::to_string(books.LevelsCount)},
                                         {"lastOpenTime", "1700000000000"}};
    writer.Persist();
    // In the lenient form the whole book is a JSON text. Its levels are a JSON text already, so
    // they end up encoded twice and have to be parsed once more after the book.
    if (writer.Lenient())
        writer.Value("theme", engine::json::Dump(book)).Value("booksProgress", engine::json::Dump(progress));
    else
        writer.Value("theme", book).Value("booksProgress", progress);
    // The theme id has three shapes: null when unset, text in the lenient form and a number in the
    // plain one. The word count is four times the level count, so 3 levels give 12 words.
    writer
        .Value("themeId", books.ThemeId ? (writer.Lenient() ? Json(std::to_string(*books.ThemeId))
                                                            : Json(*books.ThemeId))
                                        : Json())
        .Flag("unlocked", true)
        .Flag("isNewGame", false)
        .Number("modeLevels", books.ModeLevels)
        .Number("modeWords", books.ModeLevels * 4)
        .Flag("showBlockedTooltip", false);
    return writer.Write();
}

// Takes no sample, so a test compares with these constants. The bundle id 42 is the key of the
// bundle that WritePersistBundles writes.
std::string WritePersistThemesBundle(LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .Number("bundleId", 42)
        .Number("modeLevels", 3)
        .Number("modeWords", 11)
        .Flag("isNewGame", false)
        .Number("completedBundles", 1)
        .Write();
}

// Also built from constants. The key 42 links the bundle, its progress entry and the list of
// special ids, so change it in all of these places together.
std::string WritePersistBundles(LegacyForm form) {
    // The level list is empty although levelsCount is 3, so the count can't be derived from the
    // list. The end date is unset while the start date is given.
    const Json bundle = DocumentWriter(form)
                            .Number("key", 42)
                            .Text("name", "Spring")
                            .Number("prior", 1)
                            .Number("lastUpdate", 1700000000000)
                            .Text("disabledSticker", "spring_off.png")
                            .Text("activeSticker", "spring_on.png")
                            .Number("levelsCount", 3)
                            .Flag("unlocked", true)
                            .Value("levels", Json::array())
                            .Text("startDate", "2024-03-01")
                            .Text("endDate", std::nullopt)
                            .Build();
    // Keyed by the bundle's key as text; totalLevels repeats the bundle's levelsCount of 3.
    const Json progress = {
        {"42",
         DocumentWriter(form).Number("key", 42).Number("totalLevels", 3).Number("currLevel", 1).Build()}};
    // The meta list holds a null after the bundle, so a reader of this document meets an entry
    // without data. The bannerAnimationShown member is given as text, while the flags around it go
    // through Flag.
    return DocumentWriter(form)
        .Persist()
        .Value("meta", Json::array({bundle, nullptr}))
        .Flag("welcomePopupShown", true)
        .Flag("bannerAnimation", false)
        .Text("bannerAnimationShown", "true")
        .Number("boosters", 2)
        .Value("progress", progress)
        .Flag("disabledBoosterButton", false)
        .Number("lastUnlockedBundleIndex", 0)
        .Flag("bundleBoosterTutorShown", true)
        .Flag("bundlesTutorShown", true)
        .Flag("specialBundleShown", false)
        .Value("currSpecialBundleIds", Json::array({"42"}))
        .Flag("eventBundle1StartSent", true)
        .Flag("eventBundle2StartSent", false)
        .Flag("showBlockedTooltip", false)
        .Write();
}

}  // namespace Client::Scripts::React::Testing
