/*
 * Turns the stored remote configuration document into player preferences, remote defaults and two
 * raw texts kept on the provider. SyncRemoteConfig drives it all, and one table of languages ties
 * a document member and a URL configuration code to the matching remote keys. The run also fills
 * the map behind GetThemesSuburl, so that getter has nothing to return until a sync has found a
 * document. ParseGroup depends on no earlier sync and can be called without a provider.
 */
#include "migration/providers/MigrationRemoteConfigProvider.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "app/remoteconfig/MigratedRemoteDefaults.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gametools/RemoteConfigHelper.h"
#include "migration/documents/PersistRemoteConfig.h"
#include "migration/extensions/TextForms.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Providers::Migrations {

namespace {

using Client::RemoteConfig::RemoteKey;
using Models::PersistFiles::PersistRemoteConfig;
using Orvanta::Localizations::SystemLanguageOrvanta;

// One row of the language table. The loops below go through these rows instead of naming
// languages, so a new language needs only a row here and its keys.
struct LanguageKeys {
    SystemLanguageOrvanta Language;
    const char* Code;  // the key of the URL configuration
    // A pointer to member, so the static table holds no document data and is applied to whichever
    // document was loaded.
    Serialization::Text PersistRemoteConfig::*ThemesSuburl;
    RemoteKey Themes;
    RemoteKey DailyGoals;
    RemoteKey Daily;
    RemoteKey Quiz;
};

// Pastes the suffix onto four key names: EN gives themesSuburlEN, dailyGoalsGroupEN, dailyGroupEN
// and quizGroupEN. The document member is a separate argument because its ending does not follow
// one letter case (ThemesSuburlEn, but ThemesSuburlES).
#define QUINTAVO_LANGUAGE_KEYS(language, code, member, suffix)                   \
    LanguageKeys {                                                               \
        SystemLanguageOrvanta::language, code, &PersistRemoteConfig::member,     \
            RemoteKey::themesSuburl##suffix, RemoteKey::dailyGoalsGroup##suffix, \
            RemoteKey::dailyGroup##suffix, RemoteKey::quizGroup##suffix          \
    }

const std::array<LanguageKeys, 12>& Languages() {
    // The size must match the rows. One row too many does not compile, but a size larger than the
    // rows leaves entries with a null Code and a null member pointer, which the loops would then
    // use.
    static const std::array<LanguageKeys, 12> languages{
        QUINTAVO_LANGUAGE_KEYS(English, "en", ThemesSuburlEn, EN),
        QUINTAVO_LANGUAGE_KEYS(Spanish, "es", ThemesSuburlES, ES),
        QUINTAVO_LANGUAGE_KEYS(French, "fr", ThemesSuburlFr, FR),
        QUINTAVO_LANGUAGE_KEYS(Italian, "it", ThemesSuburlIt, IT),
        QUINTAVO_LANGUAGE_KEYS(Portuguese, "pt", ThemesSuburlPt, PT),
        QUINTAVO_LANGUAGE_KEYS(Russian, "ru", ThemesSuburlRu, RU),
        QUINTAVO_LANGUAGE_KEYS(Turkish, "tr", ThemesSuburlTR, TR),
        QUINTAVO_LANGUAGE_KEYS(German, "de", ThemesSuburlDe, DE),
        QUINTAVO_LANGUAGE_KEYS(Polish, "pl", ThemesSuburlPl, PL),
        QUINTAVO_LANGUAGE_KEYS(Malay, "ms", ThemesSuburlMS, MS),
        QUINTAVO_LANGUAGE_KEYS(Indonesian, "id", ThemesSuburlID, ID),
        QUINTAVO_LANGUAGE_KEYS(Swedish, "sv", ThemesSuburlSv, SV),
    };
    return languages;
}

#undef QUINTAVO_LANGUAGE_KEYS

// "true" or "false" in any letter case, with blanks around allowed.
std::optional<bool> ParseBool(const std::optional<std::string>& text) {
    constexpr const char* blanks = " \t\r\n";
    // Absent and all-blank texts leave here, so both searches below are sure to find a character.
    if (!text || text->find_first_not_of(blanks) == std::string::npos)
        return std::nullopt;
    // " False " becomes "False " here, "False" after the erase and "false" after the lowering.
    std::string word = text->substr(text->find_first_not_of(blanks));
    word.erase(word.find_last_not_of(blanks) + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    // Any other word counts as no value rather than false, which lets the caller leave the default
    // alone.
    return std::nullopt;
}

// At least two "/": the group lies between the first and the last.
bool NamesGroup(const std::string& text) {
    const std::size_t first = text.find('/');
    // Different first and last positions mean two slashes or more. "one/slash" finds position 3
    // twice and names no group; "//" finds 0 and 1 and names an empty one.
    return first != std::string::npos && text.rfind('/') != first;
}

std::string UnwrappedOrEmpty(const Serialization::Text& text) {
    return Extensions::StringExtensions::Unwrap(text).value_or("");
}

}  // namespace

MigrationRemoteConfigProvider::MigrationRemoteConfigProvider(
    std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
    std::shared_ptr<Client::RemoteConfig::RemoteInfo> remoteInfo)
    : _localStorage(std::move(localStorage)), _remoteInfo(std::move(remoteInfo)) {}

std::string MigrationRemoteConfigProvider::ParseGroup(const std::optional<std::string>& groupKey,
                                                      SystemLanguageOrvanta language) {
    if (groupKey && NamesGroup(*groupKey)) {
        const std::size_t first = groupKey->find('/');
        // The length leaves out both slashes: in "a/b/c/d" they stand at 1 and 5, so 3 characters
        // from position 2 give "b/c".
        return groupKey->substr(first + 1, groupKey->rfind('/') - first - 1);
    }
    return Client::Tools::RemoteConfigHelper::GetThemesGroupKey(language);
}

std::optional<std::string> MigrationRemoteConfigProvider::GetThemesSuburl(
    SystemLanguageOrvanta language) const {
    auto found = _themesSuburls.find(language);
    // After a sync with a document every language of the table has its own entry, so the fallback
    // serves only the others. Without a document the map is empty and the second search fails too.
    if (found == _themesSuburls.end())
        found = _themesSuburls.find(SystemLanguageOrvanta::English);
    if (found == _themesSuburls.end())
        return std::nullopt;
    return found->second;
}

void MigrationRemoteConfigProvider::SetDefault(RemoteKey key,
                                               Orvanta::RemoteConfig::RemoteDefaultValue value) {
    // Goes through MigratedRemoteDefaults rather than writing to the table directly, because its
    // ApplyKept puts the values back at later starts.
    Client::RemoteConfig::MigratedRemoteDefaults::Set(*_remoteInfo, key, std::move(value));
}

void MigrationRemoteConfigProvider::SetGroupDefaults(const Data::UrlsConfig& urls) {
    for (const LanguageKeys& language : Languages()) {
        // A language missing from the configuration is skipped whole and keeps its built-in
        // defaults.
        const auto item = urls.find(language.Code);
        if (item == urls.end())
            continue;
        // Passed on for every listed language, while the daily and quiz groups below are set only
        // when the item has them.
        SetDefault(language.DailyGoals, item->second.DailyGoals);
        if (item->second.DailyGroup)
            SetDefault(language.Daily, *item->second.DailyGroup);
        if (item->second.QuizGroup)
            SetDefault(language.Quiz, *item->second.QuizGroup);
    }
}

engine::Task<> MigrationRemoteConfigProvider::SyncRemoteConfig() {
    engine::Task<std::optional<PersistRemoteConfig>> loading = _localStorage->LoadAsync<PersistRemoteConfig>(
        Enums::TypeReactFolder::Persist, ReactConstants::Persists::REACT_REMOTE_CONFIG);
    const std::optional<PersistRemoteConfig> document = co_await loading;
    // Leaves before anything is written: preferences, defaults and both public texts stay as they
    // were.
    if (!document)
        co_return;
    // Fills an entry for each row, with the language's default group where the text names none.
    // The loop over the themes defaults further down reads these entries, so this one has to come
    // first.
    for (const LanguageKeys& language : Languages())
        _themesSuburls[language.Language] = ParseGroup((*document).*language.ThemesSuburl, language.Language);

    // An absent name is stored as an empty string, replacing whatever the preference held.
    engine::PlayerPrefs::SetString("abtn", UnwrappedOrEmpty(document->AbTestName));
    engine::PlayerPrefs::SetString("abgn", UnwrappedOrEmpty(document->AbGroupName));

    DailyGoalsConfig = document->DailyGoalsConfig;
    // Kept before it is parsed, so the raw text is available even when reading it fails below.
    UrlsConfig = document->UrlsConfig;
    if (UrlsConfig && !UrlsConfig->empty()) {
        try {
            // The whole text is deserialized before SetGroupDefaults starts, so a text that fails
            // to read cannot leave some languages set and others not.
            SetGroupDefaults(Serialization::Deserialize<Data::UrlsConfig>(UrlsConfig, {"urlsConfig", {}}));
        } catch (const MigrationError& error) {
            engine::Log::Warning(std::string("[Migration] the content groups are not carried over: ") +
                                 error.what());
        }
    }
    // The default keeps the stored "prefix/group/" form, which the game's reader of the key takes apart; a
    // language whose text names no group keeps its built-in default.
    for (const LanguageKeys& language : Languages()) {
        const std::optional<std::string> text =
            Extensions::StringExtensions::Unwrap((*document).*language.ThemesSuburl);
        // The last condition turns away texts such as "//", which have two slashes but an empty
        // group between them.
        if (text && NamesGroup(*text) && !_themesSuburls[language.Language].empty())
            SetDefault(language.Themes, *text);
    }
    // Unlike the flag below, this text and the trophy levels are set even when absent, as empty
    // strings.
    SetDefault(RemoteKey::urlsConfig, UrlsConfig.value_or(""));
    SetDefault(RemoteKey::trophyLevels, UnwrappedOrEmpty(document->TrophyLevels));
    // Only a readable boolean replaces the default; "yes" or a blank text changes nothing.
    if (const std::optional<bool> enableClasses = ParseBool(document->EnableClasses))
        SetDefault(RemoteKey::enableClasses, *enableClasses);
}

}  // namespace Client::Scripts::React::Providers::Migrations
