/*
 * Loads the text tables, answers key lookups from them and carries a change of language through to
 * fonts, texts and images. All of it works on one ManagerState held by the current App. Initialize
 * clears the tables, loads the wanted ones and starts the fonts configuration on the side;
 * SetLanguage later adds tables as they are needed. The current language has to be set before the
 * fonts or views are told of a change, because they are served from it.
 */
#include "ui/localization/LocalizationManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "Lockit.pb.h"
#include "core/tools/KeyTranslation.h"
#include "data/providers/DM.h"
#include "data/providers/MessageParser.h"
#include "data/providers/ResourcesProvider.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/random/Random.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "ui/localization/FontsSystem.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationText.h"

namespace Orvanta::Localizations {
namespace {

using com::orvanta::modules::LockitContainer;
using com::orvanta::modules::LockitLangContainer;
using Core::DataManager::DM;
using Language = SystemLanguageOrvanta;

// Passes the core's key translation on to the manager; it holds no data, so the answers follow the
// state of the current App.
class ManagerTranslator final : public Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override {
        return LocalizationManager::TranslateKey(key, emptyIfNotFound);
    }
};

// The order of the last two members matters: installed is destroyed before translator, so the
// previous translator is put back while this one still exists.
struct ManagerState {
    Language defaultLanguage = Language::English;
    Language currentLanguage = Language::English;
    bool isLoaded = false;
    LockitContainer lockit;
    std::shared_ptr<FontsSystem> fontsSystem;
    engine::Event<> onPreChangeLanguage;
    engine::Event<> onChangeLanguage;
    ManagerTranslator translator;
    // Installed by Initialize; put back when the App ends.
    std::optional<Core::Tools::ScopedKeyTranslator> installed;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

// The language's text of the key; empty when the language has no table or the table lacks the key.
std::string Lookup(Language language, std::string_view key) {
    const auto& tables = State().lockit.container();
    auto table = tables.find(static_cast<std::int32_t>(language));
    if (table == tables.end())
        return {};
    const auto& texts = table->second.langcontainer();
    auto text = texts.find(std::string(key));
    return text == texts.end() ? std::string() : text->second;
}

}  // namespace

engine::Task<bool> LocalizationManager::Initialize(SystemLanguageOrvanta language, bool loadDefault) {
    ManagerState& state = State();
    // A repeated Initialize keeps the translator already installed, so the one saved for putting
    // back is not replaced by the manager's own.
    if (!state.installed)
        state.installed.emplace(state.translator);
    // Drops the tables of an earlier run, so IsLanguageLoaded is false for every language until
    // its table is loaded again.
    state.lockit = LockitContainer();
    bool completed = false;
    try {
        completed = co_await InitializeLanguages(language, loadDefault);
    } catch (const engine::OperationCanceledException&) {
        // Leaves before isLoaded is set, unlike the errors handled below.
        throw;  // the App is ending: nothing waits for the start-up any more
    } catch (const std::exception& error) {
        engine::Log::Exception(error,
                               "[LocalizationManager] Initialize failed; the texts fall back to the "
                               "default language");
        state.currentLanguage = state.defaultLanguage;
    }
    // Reached after a logged error as well, so code waiting on IsLoaded goes on with whatever
    // tables were loaded.
    state.isLoaded = true;
    // False after an error, and also when the device language could not be read, even though
    // English was then loaded normally.
    co_return completed;
}

// Does the loading for Initialize, which handles whatever this throws; only a failure to read the
// device language is dealt with here.
engine::Task<bool> LocalizationManager::InitializeLanguages(SystemLanguageOrvanta language,
                                                            bool loadDefault) {
    ManagerState& state = State();
    bool deviceRead = true;
    if (language == Language::Unknown) {
        try {
            language = GetSystemLanguageNative();
        } catch (const std::exception& error) {
            engine::Log::Exception(error,
                                   "[LocalizationManager] The device language could not be read; using "
                                   "English");
            language = Language::English;
            deviceRead = false;
        }
    }
    // Set before the fonts start loading, because LoadFontsSystem prepares a font for the current
    // language.
    state.currentLanguage = language;
    // Not awaited, so the texts do not wait for the fonts; the configuration may arrive before or
    // after the tables.
    LoadFontsSystem().Forget();

    std::vector<Language> languages{state.currentLanguage};
    // With loadDefault, Turkish loads Turkish and then English, while English loads one table.
    // Without it, a key missing from the current table comes back as the key itself, as there is
    // no default table to fall back on.
    if (state.defaultLanguage != state.currentLanguage && loadDefault)
        languages.push_back(state.defaultLanguage);
    for (Language each : languages)
        co_await LoadLanguageProtoAsync(each);

    co_await RetranslateViews();
    co_return deviceRead;
}

// Turkish reads "Localizations/lockit_tr.bin". The table is stored under the language's number and
// not its code, so Russian and Ukrainian each hold their own copy of the "ru" table.
engine::Task<bool> LocalizationManager::LoadLanguageProtoAsync(SystemLanguageOrvanta language) {
    std::string path =
        engine::StreamingAssets::FileUrl(engine::Format(PATH_TEMPLATE, GetLanguageKey(language)));
    std::optional<LockitLangContainer> table = co_await DM::Streaming().LoadProtobufAsync(
        Core::DataManager::Provider::MessageParser<LockitLangContainer>(), std::move(path));
    // When no table comes back the container is left alone. The task still returns true, so a
    // caller that needs to know asks IsLanguageLoaded, as SetLanguage does.
    if (table)
        (*State().lockit.mutable_container())[static_cast<std::int32_t>(language)] = std::move(*table);
    co_return true;
}

engine::Task<> LocalizationManager::LoadFontsSystem() {
    std::shared_ptr<FontsSystem> fontsSystem =
        co_await DM::Resources().LoadEngineObjectAsync<FontsSystem>(FONTS_SYSTEM_PATH);
    ManagerState& state = State();
    state.fontsSystem = fontsSystem;
    if (!fontsSystem)
        co_return;
    // Reads the language when the configuration arrives, not when loading began, so a switch made
    // in between gets its font here.
    fontsSystem->Initialize(state.currentLanguage);
    // No font could be prepared for the language's script: its texts would not show, so read English.
    if (!fontsSystem->IsReady())
        state.currentLanguage = state.defaultLanguage;
}

// Both sweeps read the current language when they run, so the images use whatever it is one frame
// after the texts.
engine::Task<> LocalizationManager::RetranslateViews() {
    LocalizationText::TranslateAll();
    co_await engine::NextFrame();
    LocalizationImage::TranslateAll();
}

bool LocalizationManager::IsLanguageLoaded(SystemLanguageOrvanta language) {
    return State().lockit.container().contains(static_cast<std::int32_t>(language));
}

bool LocalizationManager::IsLoaded() {
    return State().isLoaded;
}

// The pre-change event is raised before the table is known to exist, so a listener must not count
// on a change event following it.
engine::Task<bool> LocalizationManager::SetLanguage(SystemLanguageOrvanta language) {
    ManagerState& state = State();
    state.onPreChangeLanguage.Invoke();
    if (!IsLanguageLoaded(language))
        co_await LoadLanguageProtoAsync(language);
    // The first check saves loading a table twice; this one tells whether the load brought a
    // table. Leaving here keeps the old language, fonts and views.
    if (!IsLanguageLoaded(language))
        co_return false;
    state.currentLanguage = language;
    // Null while the configuration is still loading; LoadFontsSystem then picks up the new current
    // language by itself.
    if (state.fontsSystem)
        state.fontsSystem->SetLanguage(language);
    co_await RetranslateViews();
    // Raised last, so listeners find the texts and images already in the new language.
    state.onChangeLanguage.Invoke();
    co_return true;
}

// With Turkish current, a key whose Turkish text is empty gives the English text, and a key in
// neither table gives the key. The result is empty only for an empty key or with emptyIfNotFound.
std::string LocalizationManager::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    if (key.empty())
        return "";
    std::string text = Lookup(CurrentLanguage(), key);
    if (text.empty())
        text = Lookup(DefaultLanguage(), key);
    if (text.empty())
        text = key;
    // Compares the texts, not whether a lookup succeeded: a key "OK" translated as "OK" also gives
    // the empty text when emptyIfNotFound is set.
    if (emptyIfNotFound && text == key)
        return "";
    return text;
}

// Names the table file and is not the inverse of GetSystemLanguageOrvanta: Ukrainian gives "ru",
// and "ru" gives Russian. A new language needs a case here and, to be recognised on a device, a
// code in the map below.
std::string LocalizationManager::GetLanguageKey(SystemLanguageOrvanta language) {
    switch (language) {
        case Language::Afrikaans:
            return "af";
        case Language::Arabic:
            return "ar";
        case Language::Basque:
            return "eu";
        case Language::Belarusian:
            return "ru";
        case Language::Bulgarian:
            return "bg";
        case Language::Catalan:
            return "ca";
        case Language::Chinese:
            return "zh";
        case Language::Czech:
            return "cs";
        case Language::Danish:
            return "da";
        case Language::Dutch:
            return "nl";
        case Language::English:
            return "en";
        case Language::Estonian:
            return "et";
        case Language::Faroese:
            return "fo";
        case Language::Finnish:
            return "fi";
        case Language::French:
            return "fr";
        case Language::German:
            return "de";
        case Language::Greek:
            return "el";
        case Language::Hebrew:
            return "he";
        case Language::Hungarian:
            return "hu";
        case Language::Icelandic:
            return "is";
        case Language::Indonesian:
            return "id";
        case Language::Italian:
            return "it";
        case Language::Japanese:
            return "ja";
        case Language::Korean:
            return "ko";
        case Language::Latvian:
            return "lv";
        case Language::Lithuanian:
            return "lt";
        case Language::Norwegian:
            return "no";
        case Language::Polish:
            return "pl";
        case Language::Portuguese:
            return "pt";
        case Language::Romanian:
            return "ro";
        case Language::Russian:
            return "ru";
        case Language::SerboCroatian:
            return "sh";
        case Language::Slovak:
            return "sk";
        case Language::Slovenian:
            return "sl";
        case Language::Spanish:
            return "es";
        case Language::Swedish:
            return "sv";
        case Language::Thai:
            return "th";
        case Language::Turkish:
            return "tr";
        case Language::Ukrainian:
            return "ru";
        case Language::Vietnamese:
            return "vi";
        // The three Chinese values read the same file but are loaded and stored separately; the
        // device code "zh" leads to the plain Chinese one.
        case Language::ChineseSimplified:
            return "zh";
        case Language::ChineseTraditional:
            return "zh";
        case Language::Hindi:
            return "hi";
        case Language::Malay:
            return "ms";
        // Unknown and unlisted values end here, so a file path can be formed for any number.
        default:
            return "en";
    }
}

SystemLanguageOrvanta LocalizationManager::GetSystemLanguageOrvanta(std::string_view code) {
    // Built once on first use; std::less<> lets a string_view be looked up without making a
    // string. "en" has no entry because the fallback already gives English.
    static const std::map<std::string, Language, std::less<>> languages{
        {"af", Language::Afrikaans},  {"ar", Language::Arabic},        {"eu", Language::Basque},
        {"be", Language::Belarusian}, {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
        {"zh", Language::Chinese},    {"cs", Language::Czech},         {"da", Language::Danish},
        {"nl", Language::Dutch},      {"et", Language::Estonian},      {"fo", Language::Faroese},
        {"fi", Language::Finnish},    {"fr", Language::French},        {"de", Language::German},
        {"el", Language::Greek},      {"he", Language::Hebrew},        {"hu", Language::Hungarian},
        {"is", Language::Icelandic},  {"id", Language::Indonesian},    {"in", Language::Indonesian},
        {"it", Language::Italian},    {"ja", Language::Japanese},      {"ko", Language::Korean},
        {"lv", Language::Latvian},    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},
        {"pl", Language::Polish},     {"pt", Language::Portuguese},    {"ro", Language::Romanian},
        {"ru", Language::Russian},    {"sh", Language::SerboCroatian}, {"sk", Language::Slovak},
        {"sl", Language::Slovenian},  {"es", Language::Spanish},       {"sv", Language::Swedish},
        {"th", Language::Thai},       {"tr", Language::Turkish},       {"uk", Language::Ukrainian},
        {"vi", Language::Vietnamese}, {"hi", Language::Hindi},         {"ms", Language::Malay}};
    // The whole code has to match: "pt" is Portuguese, but "pt-BR" or "PT" gives English.
    auto found = languages.find(code);
    return found == languages.end() ? Language::English : found->second;
}

std::string LocalizationManager::GetDeviceLanguage() {
    return engine::App::Current().GetPlatform().device.LanguageCode();
}

// A device code "uk" gives Ukrainian here, and GetLanguageKey then leads to the "ru" table.
SystemLanguageOrvanta LocalizationManager::GetSystemLanguageNative() {
    return GetSystemLanguageOrvanta(GetDeviceLanguage());
}

NotificationLocalize LocalizationManager::GetNotification(const std::string& key, int randomCount) {
    std::string chosen = key;
    // Range leaves out its upper bound, hence the 1 added: a count of 3 draws 0 to 2 and gives
    // "_1" to "_3". The default of -1, like 0 and 1, leaves the key as it is and draws nothing.
    if (randomCount > 1)
        chosen += "_" + std::to_string(1 + engine::Random::Range(0, randomCount));
    // Title and body share one draw, so they belong together: key "gift" with 3 variants and a
    // draw of 1 reads "gift_2_title" and "gift_2_body". The chosen key is returned too, and a
    // missing text shows up as its own key.
    return {TranslateKey(chosen + "_title", false), TranslateKey(chosen + "_body", false), chosen};
}

// Nothing assigns this member after its initializer, so it is English for the whole run.
SystemLanguageOrvanta LocalizationManager::DefaultLanguage() {
    return State().defaultLanguage;
}

SystemLanguageOrvanta LocalizationManager::CurrentLanguage() {
    return State().currentLanguage;
}

// Does not check for a table: with none loaded for the language, TranslateKey goes straight to the
// default language's texts.
void LocalizationManager::SetCurrentLanguage(SystemLanguageOrvanta language) {
    State().currentLanguage = language;
}

// Handed out by reference, so handlers are attached to the current App's own event.
engine::Event<>& LocalizationManager::OnPreChangeLanguageEvent() {
    return State().onPreChangeLanguage;
}

engine::Event<>& LocalizationManager::OnChangeLanguageEvent() {
    return State().onChangeLanguage;
}

// Stays null if the load brings no configuration, so callers have to check it even after IsLoaded
// is true.
std::shared_ptr<FontsSystem> LocalizationManager::LoadedFontsSystem() {
    return State().fontsSystem;
}

}  // namespace Orvanta::Localizations
