/*
 * Runs the theme conversion on legacy folders written from a sample and checks the progress, the
 * cached themes file and the copied icons. Each test adjusts the shared sample and calls Convert,
 * which writes the folder, syncs the remote configuration and converts French. CachedThemes and
 * Keys then read back what reached the cache.
 */
#include "migration/providers/MigrationThemeProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/testing/ConversionFixture.h"

namespace Client::Scripts::React::Providers::Migrations {
namespace {

using Enums::TypeReactFolder;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Testing::LegacyForm;
using Testing::ThemeSample;
namespace pb = com::orvanta::quintavo;

// The name is derived from the index and the key is given separately, so a mix-up of key and index
// shows in the results.
ThemeSample Theme(std::int64_t key, std::int32_t index) {
    ThemeSample theme;
    theme.Key = key;
    theme.ThemeIndex = index;
    theme.Name = "T" + std::to_string(index);
    return theme;
}

class ThemeMigrationTest : public Testing::ConversionFixture {
  protected:
    // Today's themes stored with the indexes 3, 1, 2; the player stands at theme 2.
    ThemeMigrationTest() {
        sample.Language = "fr";
        sample.Themes.ThemeIndex = 2;
        // Stored out of order on purpose; the results are right only if the conversion sorts by
        // index.
        sample.Themes.TodayThemes = {Theme(13, 3), Theme(11, 1), Theme(12, 2)};
        sample.Themes.TodayCompletedThemesCount = 1;
        // Theme 1 has no content file, since it lies before the current theme and its content is
        // not asked for.
        sample.ThemeFiles = {Theme(12, 2), Theme(13, 3)};
    }
    // The sample is written anew on each call, so a test can change it and convert again. The
    // remote configuration has to be synced before the conversion, because the group key "main_fr"
    // comes from it.
    MigrationThemeProvider::Result Convert(TypeReactFolder folder = TypeReactFolder::Persist) {
        Write(Testing::SampleFolder(sample, LegacyForm::Plain));
        auto remoteConfig = std::make_shared<MigrationRemoteConfigProvider>(storage, with->remoteInfo);
        Await(remoteConfig->SyncRemoteConfig());
        MigrationThemeProvider provider(storage, with->levelProgress, remoteConfig);
        return Await(provider.GetProgressData(folder, SystemLanguageOrvanta::French));
    }
    std::optional<pb::ActualThemesList> CachedThemes() {
        const std::string path = DataPath("cache/French/themes/cached_themes.bin");
        // Keeps "no file written" apart from "an empty list written", which the tests expect in
        // different cases.
        if (!engine::io::FileExists(path))
            return std::nullopt;
        const auto bytes = engine::io::ReadAllBytes(path);
        pb::ActualThemesList list;
        list.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        return list;
    }
    // Keeps the order of the list, so comparing the keys also checks the sorting.
    static std::vector<std::int64_t> Keys(const pb::ActualThemesList& list) {
        std::vector<std::int64_t> keys;
        for (const auto& theme : list.themesdata())
            keys.push_back(theme.key());
        return keys;
    }
    Testing::LegacyFolderSample sample;
};

TEST_F(ThemeMigrationTest, TodaysThemesSplitIntoCompletedOnesAndTheCachedRestInIndexOrder) {
    // The same sample must give the same result from the persist documents and from the language's
    // backup.
    for (TypeReactFolder folder : {TypeReactFolder::Persist, TypeReactFolder::Backup}) {
        const auto [progress, completedToday] = Convert(folder);
        ASSERT_TRUE(progress);
        EXPECT_EQ(completedToday, 1);
        EXPECT_EQ(progress->currentthemeindex(), 2);
        EXPECT_EQ(progress->totalcompletedthemeslevels(), 57);
        const auto& daily = progress->dailychallengeprogress();
        ASSERT_EQ(daily.completedthemes_size(), 1);
        // Only key 11 has an index below the current 2. Keys 12 and 13, the current theme and the
        // one after it, are expected in the cached list.
        EXPECT_EQ(daily.completedthemes(0).key(), 11);
        EXPECT_EQ(daily.completedthemes(0).groupkey(), "main_fr");
        EXPECT_EQ(daily.lastthemecompletedday().seconds(),
                  engine::DateTime(2024, 3, 5, engine::DateTimeKind::Utc).ToUnixTimeSeconds());
        const auto cached = CachedThemes();
        ASSERT_TRUE(cached);
        EXPECT_EQ(Keys(*cached), (std::vector<std::int64_t>{12, 13}));
        EXPECT_EQ(cached->themesdata(0).groupkey(), "main_fr");
    }
}

TEST_F(ThemeMigrationTest, AMissingThemeFileOnlyLeavesThatThemeOut) {
    // The file of theme 2 is now missing, so of the two themes still to play only key 13 can be
    // cached.
    sample.ThemeFiles = {Theme(13, 3)};
    Convert();
    EXPECT_EQ(Keys(*CachedThemes()), std::vector<std::int64_t>{13});

    sample.Themes.ThemeIndex = 9;  // past every theme of the day: all completed, an empty list
    // The file from the first conversion is still there, so an empty list also shows that it was
    // overwritten.
    Convert();
    EXPECT_TRUE(Keys(*CachedThemes()).empty());
}

TEST_F(ThemeMigrationTest, OnlyTodaysDayCountsForTheDailyChallenge) {
    // One stored day-month text, the date the clock is set to, the completed count, and whether a
    // daily challenge is expected.
    struct Case {
        const char* todayDate;
        int year, month, day;
        int completed;
        bool present;
    };
    // "05-03" counts on 5 March and no longer on the 6th, "31-12" does not count on 1 January, and
    // an empty text never does. The row with count 0 shows that the day alone decides whether the
    // message is present.
    const std::vector<Case> cases{
        {"05-03", 2024, 3, 5, 1, true}, {"05-03", 2024, 3, 6, 1, false}, {"31-12", 2025, 1, 1, 1, false},
        {"05-03", 2024, 3, 5, 0, true}, {"", 2024, 3, 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.todayDate) + " on " + std::to_string(c.day));
        At(c.year, c.month, c.day);
        sample.Themes.TodayDate = c.todayDate;
        sample.Themes.TodayCompletedThemesCount = c.completed;
        const auto progress = Convert().first;
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->has_dailychallengeprogress(), c.present);
        // A daily challenge without completed themes is present but has neither a completion day
        // nor any themes.
        if (c.present && c.completed == 0) {
            EXPECT_FALSE(progress->dailychallengeprogress().has_lastthemecompletedday());
            EXPECT_EQ(progress->dailychallengeprogress().completedthemes_size(), 0);
        }
    }
}

TEST_F(ThemeMigrationTest, NoThemesStateGivesNoProgressAndNoTodayThemesWritesNothing) {
    // Nothing has been written to the legacy folder yet, so the themes document is absent and so
    // is the progress.
    EXPECT_FALSE(Await(MigrationThemeProvider(
                           storage, with->levelProgress,
                           std::make_shared<MigrationRemoteConfigProvider>(storage, with->remoteInfo))
                           .GetProgressData(TypeReactFolder::Persist, SystemLanguageOrvanta::French))
                     .first);
    // A themes state without themes for today still gives progress, but no cached file.
    sample.Themes.TodayThemes.clear();
    const auto [progress, count] = Convert();
    EXPECT_TRUE(progress);
    EXPECT_FALSE(CachedThemes());
    // Data is neither of the two folders that hold a themes state, so the result is empty although
    // the sample was written.
    EXPECT_EQ(Convert(TypeReactFolder::Data).first, std::nullopt);
}

TEST_F(ThemeMigrationTest, TodaysIconsAreCopiedOnAWorkerAndOthersStay) {
    // Today's keys are 11, 12 and 13. "12.icon" and "123_big.icon" both contain 12, "99.icon"
    // contains none of them, and "12.png" has the key but the wrong ending.
    Write({{"data/fr/main/12.icon", "new twelve"},
           {"data/fr/main/123_big.icon", "one two three"},
           {"data/fr/main/99.icon", "not today"},
           {"data/fr/main/12.png", "not an icon"}});
    engine::io::CreateFolder(DataPath("cache/French/themes_icons"));
    // An older icon already in the cache, to show that the copy replaces it.
    engine::io::WriteAllText(DataPath("cache/French/themes_icons/12.icon"), "old twelve");
    Convert();
    // Convert returns without waiting for the worker, so the test has to wait for a copied file to
    // appear before it looks at the folder.
    StepUntil([&] { return engine::io::FileExists(DataPath("cache/French/themes_icons/123_big.icon")); });
    EXPECT_EQ(engine::io::ReadAllText(DataPath("cache/French/themes_icons/12.icon")), "new twelve");
    EXPECT_FALSE(engine::io::FileExists(DataPath("cache/French/themes_icons/99.icon")));
    EXPECT_FALSE(engine::io::FileExists(DataPath("cache/French/themes_icons/12.png")));
    EXPECT_TRUE(engine::io::FileExists(legacy / "data/fr/main/12.icon")) << "the legacy files stay";
}

}  // namespace
}  // namespace Client::Scripts::React::Providers::Migrations
