/*
 * Checks the remote configuration conversion, first the group parsing alone and then a whole sync
 * against a document written to the legacy folder. Sync writes a sample, runs a new provider and
 * hands it back, and Default reads the resulting remote default for comparison. The expectations
 * cover the provider's own state, the preferences and the defaults, including what survives into a
 * later start.
 */
#include "migration/providers/MigrationRemoteConfigProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/remoteconfig/MigratedRemoteDefaults.h"
#include "engine/io/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gametools/RemoteConfigHelper.h"
#include "migration/fixtures/RemoteConfigSamples.h"
#include "migration/testing/ConversionFixture.h"

namespace Client::Scripts::React::Providers::Migrations {
namespace {

using Client::RemoteConfig::RemoteKey;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Testing::LegacyForm;
using Testing::RemoteConfigSample;

class RemoteConfigGroupTest : public Testing::ConversionFixture {};

TEST_F(RemoteConfigGroupTest, TheGroupIsBetweenTheFirstAndTheLastSlash) {
    // Taken from the helper rather than spelled out, so the fallback rows follow the built-in
    // German default.
    const std::string german =
        Client::Tools::RemoteConfigHelper::GetThemesGroupKey(SystemLanguageOrvanta::German);
    // "//" expects an empty group and not the fallback, because two slashes are enough to name
    // one. With one slash, none, or no text at all, the German default is expected.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {"prefix/group/rest", "group"},
        {"a/b/c/d", "b/c"},
        {"//", ""},
        {"nogroup", german},
        {"one/slash", german},
        {"", german},
        {std::nullopt, german}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MigrationRemoteConfigProvider::ParseGroup(text, SystemLanguageOrvanta::German), expected)
            << text.value_or("(absent)");
}

class RemoteConfigMigrationTest : public Testing::ConversionFixture {
  protected:
    // The document must be on disk before the provider runs. The returned reference points into
    // the fixture's provider member, so the next call to Sync ends its life.
    MigrationRemoteConfigProvider& Sync(const RemoteConfigSample& sample) {
        Write(Testing::PersistPath("persist-remoteConfig"),
              Testing::WritePersistRemoteConfig(sample, LegacyForm::Plain));
        provider = std::make_unique<MigrationRemoteConfigProvider>(storage, with->remoteInfo);
        Await(provider->SyncRemoteConfig());
        return *provider;
    }
    // Throws when the key has no default. The callers' std::get also throws when the value has
    // another type, so each expectation checks the type as well.
    Orvanta::RemoteConfig::RemoteDefaultValue Default(RemoteKey key) {
        return with->remoteInfo->Defaults().at(key)->DefaultValue();
    }
    std::unique_ptr<MigrationRemoteConfigProvider> provider;
};

TEST_F(RemoteConfigMigrationTest, GroupsAndTheAbTestAreCarriedOverAndKeptForLaterStarts) {
    RemoteConfigSample sample;
    // An absent test name, to show that "abtn" is written as an empty string and not left unset;
    // hence the "unset" fallback in the check.
    sample.AbTestName.reset();
    // Only French and English have texts here, which leaves German to show an untouched default.
    sample.ThemesSuburls = {{"FR", "prefix/frgroup/rest"}, {"EN", "x/engroup/y"}};
    sample.Urls =
        std::vector<Testing::UrlsSample>{{"ru", "daily_ru", "2023-01-01", "books_ru", "quiz_ru", true}};
    // Blanks and a capital letter make the flag pass through the trimming and lowering before it
    // reads as false.
    sample.EnableClasses = " False ";
    const auto& migrated = Sync(sample);

    EXPECT_EQ(engine::PlayerPrefs::GetString("abtn", "unset"), "");
    EXPECT_EQ(engine::PlayerPrefs::GetString("abgn"), "b");
    EXPECT_EQ(migrated.GetThemesSuburl(SystemLanguageOrvanta::French), "frgroup");
    // Dutch is not in the language table, so the answer is English's "x/engroup/y" cut down to
    // "engroup".
    EXPECT_EQ(migrated.GetThemesSuburl(SystemLanguageOrvanta::Dutch), "engroup");
    // The default keeps the stored form, so the game's own reader of the key finds the same group.
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::themesSuburlFR)), "prefix/frgroup/rest");
    // Reads the group back through the game's helper, which has to arrive at the same result as
    // ParseGroup.
    EXPECT_EQ(Client::Tools::RemoteConfigHelper::GetThemesGroupKey(SystemLanguageOrvanta::French), "frgroup");
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::themesSuburlDE)), "themegroup/DE_Balanced_2/")
        << "no German text: the built-in default stays";
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::quizGroupRU)), "quiz_ru");
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::dailyGroupRU)), "daily_ru");
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::dailyGoalsGroupRU)), "")
        << "the game's goals groups are texts: the legacy flag does not replace one";
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::dailyGroupEN)), "s")
        << "English is not in the configuration";
    // The default and the provider's member must hold the same raw text, not a text written anew
    // from the parsed form.
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::urlsConfig)), *migrated.UrlsConfig);
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::trophyLevels)), "5,25,50");
    EXPECT_FALSE(std::get<bool>(Default(RemoteKey::enableClasses)));

    // A later start puts the converted defaults back into a fresh table.
    with->remoteInfo->Defaults()[RemoteKey::themesSuburlFR] =
        std::make_shared<Orvanta::RemoteConfig::RemoteConfigValue>(std::string("built-in"), "themesSuburlFR");
    // The French entry was just overwritten with "built-in", so finding the converted text
    // afterwards proves that ApplyKept restored it.
    Client::RemoteConfig::MigratedRemoteDefaults::ApplyKept(*with->remoteInfo);
    EXPECT_EQ(std::get<std::string>(Default(RemoteKey::themesSuburlFR)), "prefix/frgroup/rest");
    EXPECT_FALSE(std::get<bool>(Default(RemoteKey::enableClasses)));
}

TEST_F(RemoteConfigMigrationTest, AClassesFlagThatIsNoBooleanAndAnAbsentDocumentSetNothing) {
    // Remembered up front so the check holds whichever value the built-in default has.
    const bool before = std::get<bool>(Default(RemoteKey::enableClasses));
    RemoteConfigSample sample;
    sample.EnableClasses = "yes";
    Sync(sample);
    EXPECT_EQ(std::get<bool>(Default(RemoteKey::enableClasses)), before);

    // A new provider, because the members and the group map of the one used by Sync are already
    // filled. The preferences and defaults of that first sync remain, so only the new provider's
    // own state is checked.
    MigrationRemoteConfigProvider empty(storage, with->remoteInfo);
    engine::io::DeleteFile(legacy / "persistStore/persist-remoteConfig");
    Await(empty.SyncRemoteConfig());
    EXPECT_FALSE(empty.UrlsConfig);
    // Even English has no entry without a document, so there is no fallback to return.
    EXPECT_FALSE(empty.GetThemesSuburl(SystemLanguageOrvanta::English));
}

}  // namespace
}  // namespace Client::Scripts::React::Providers::Migrations
