/*
 * Turns parsed content sources into two document trees, one to be served and one to be packaged
 * with the game. Compile parses and validates first, lets Build fill both trees in memory, and
 * only then writes to disk. Build goes language by language through one shared picture cache. The
 * order within a language matters, because the next-theme step copies bytes that the theme step
 * has already put in the served tree.
 */
#include "tools/content/ContentCompiler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "Levels.pb.h"
#include "data/crypto/AESHelper.h"
#include "tools/content/CrossPromoSamples.h"
#include "tools/content/ContentDocuments.h"
#include "tools/content/ContentParser.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/ContentValidator.h"
#include "tools/content/DailyCalendar.h"
#include "tools/content/PictureRenderer.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;
using Orvanta::Core::DataManager::AESHelper;

namespace {

// The packaged folder that the content owns inside the streaming assets.
constexpr std::string_view EmbeddedFolder = "embedded/";
// In the host list, the address the tree is served from.
constexpr std::string_view SelfHost = "{self}";

struct IconSize {
    const char* type;
    int size;
};
constexpr IconSize ThemeIcons[] = {{"mobile_illustration", ContentCompiler::IllustrationMobile},
                                   {"tablet_illustration", ContentCompiler::IllustrationTablet},
                                   {"icon_mobile_illustration", ContentCompiler::IconMobile},
                                   {"icon_tablet_illustration", ContentCompiler::IconTablet}};
constexpr IconSize FactImages[] = {{"fact_img", ContentCompiler::FactMobile},
                                   {"fact_tab_img", ContentCompiler::FactTablet}};

// Each picture is drawn once per size, however many documents carry it.
class Pictures {
  public:
    // Holds pointers into the caller's vector, so the sources must outlive this object and stay
    // unchanged meanwhile. If a name occurs twice, emplace keeps the first source.
    explicit Pictures(const std::vector<PictureSource>& sources) {
        for (const PictureSource& source : sources)
            _sources.emplace(source.name, &source);
    }

    // The returned reference stays valid while other pictures are rendered, since a std::map does
    // not move its entries on insertion.
    const std::string& Png(const std::string& name, int size) {
        // One call both looks up the pair and makes an empty slot for it; the render runs only
        // when the slot is new.
        auto [found, added] = _rendered.try_emplace({name, size});
        if (added)
            found->second = PictureRenderer::RenderPng(Source(name).path, size, size);
        return found->second;
    }
    std::int64_t ModifiedMs(const std::string& name) const { return Source(name).modifiedMs; }

  private:
    // A name without a source throws std::out_of_range here.
    const PictureSource& Source(const std::string& name) const { return *_sources.at(name); }

    std::map<std::string, const PictureSource*> _sources;
    std::map<std::pair<std::string, int>, std::string> _rendered;
};

// Returns pointers into language.themes, so the language must outlive the list.
std::vector<const ThemeSource*> InPriorOrder(const LanguageSource& language, bool looped) {
    std::vector<const ThemeSource*> themes;
    for (const ThemeSource& theme : language.themes)
        if (theme.looped == looped)
            themes.push_back(&theme);
    // Ties on prior are broken by key. Without that, std::sort could put equal priors in either
    // order, and the position of a main theme is part of the next-theme paths.
    std::sort(themes.begin(), themes.end(), [](const ThemeSource* a, const ThemeSource* b) {
        return std::pair(a->prior, a->key) < std::pair(b->prior, b->key);
    });
    return themes;
}

// The theme the game is given next at a position of its road: main theme `index` while there is one, else
// the first looped theme whose prior is above `loopIndex`, else the first looped theme again; none when the
// group has no looped theme.
const ThemeSource* NextTheme(const std::vector<const ThemeSource*>& mainThemes,
                             const std::vector<const ThemeSource*>& loopedThemes, int index, int loopIndex) {
    if (static_cast<size_t>(index) < mainThemes.size())
        return mainThemes[static_cast<size_t>(index)];
    if (loopedThemes.empty())
        return nullptr;
    // Relies on the list being sorted by prior, so that the first match is the nearest. With
    // looped priors 50 and 120, loopIndex 49 gives 50, 50 gives 120, and 120 finds nothing and
    // wraps to 50 below.
    for (const ThemeSource* looped : loopedThemes)
        if (looped->prior > loopIndex)
            return looped;
    return loopedThemes.front();
}

// The next-theme documents of every position the game can ask for (see ContentCompiler), each a copy of the
// theme document it names.
void AddNextThemes(DocumentTree& tree, const LanguageSource& language, const BuildSettings& settings) {
    // AddThemes must already have run for this language: the theme documents are looked up in the
    // tree and their bytes used directly.
    const std::string& group = language.themeGroup;
    auto mainThemes = InPriorOrder(language, false);
    auto loopedThemes = InPriorOrder(language, true);
    std::vector<int> loopIndexes;
    for (int loop = -1; loop <= settings.maxLoopIndex; ++loop)
        loopIndexes.push_back(loop);
    // Priors up to the bound are in the list already, so only higher ones are added. With a bound
    // of 60 and priors 50 and 120 the list is -1 to 60, then 120.
    for (const ThemeSource* looped : loopedThemes)
        if (looped->prior > settings.maxLoopIndex)
            loopIndexes.push_back(looped->prior);
    // The upper bound is inclusive, since the index equal to the number of main themes is the
    // position where the looped themes take over. One main theme gives indexes 0 and 1. A group
    // without looped themes gets no document at that last index.
    for (int index = 0; index <= static_cast<int>(mainThemes.size()); ++index)
        for (int loop : loopIndexes)
            if (const ThemeSource* theme = NextTheme(mainThemes, loopedThemes, index, loop))
                tree.Add(ContentPaths::NextTheme(group, index, loop),
                         tree.Find(ContentPaths::Theme(group, theme->key))->bytes, theme->updatedMs);
}

void AddThemes(DocumentTree& tree, Pictures& pictures, const LanguageSource& language) {
    const std::string& group = language.themeGroup;
    auto mainThemes = InPriorOrder(language, false);
    for (const ThemeSource& theme : language.themes) {
        tree.Add(ContentPaths::Theme(group, theme.key), AESHelper::EncryptTheme(ThemeDocument(theme, language.code)),
                 theme.updatedMs);
        tree.Add(ContentPaths::ThemeLastUpdate(group, theme.key),
                 AESHelper::EncryptTheme(std::to_string(theme.updatedMs)), theme.updatedMs);
        // Pictures carry the time of their own source, so a change to the theme's text alone
        // leaves their stamp as it was.
        std::int64_t pictureMs = pictures.ModifiedMs(theme.picture);
        for (const IconSize& icon : ThemeIcons)
            tree.Add(ContentPaths::ThemePicture(group, icon.type, theme.key), pictures.Png(theme.picture, icon.size),
                     pictureMs);
        // Each level gets the theme's picture as its fact picture. The fact sizes 512 and 768
        // equal the two illustration sizes, so the cache answers these calls without drawing
        // again, however many levels there are.
        for (const LevelSource& level : theme.levels)
            for (const IconSize& fact : FactImages)
                tree.Add(ContentPaths::FactPicture(group, level.key, fact.type), pictures.Png(theme.picture, fact.size),
                         pictureMs);
    }
    // Looped themes count towards the newest time although the index below counts main themes
    // only. A language without themes gives 0.
    std::int64_t newest = 0;
    for (const ThemeSource& theme : language.themes)
        newest = std::max(newest, theme.updatedMs);
    // The last index is counted from zero: three main themes give 2, and none gives -1.
    tree.Add(ContentPaths::LastThemeIndex(group),
             AESHelper::EncryptTheme(std::to_string(static_cast<int>(mainThemes.size()) - 1)), newest);
}

void AddDaily(DocumentTree& tree, const LanguageSource& language, std::chrono::sys_days today) {
    const DailySource& daily = language.daily;
    // The set of files depends on the day passed in as well as on the sources, so the same sources
    // built on another day can give other paths.
    for (std::chrono::sys_days day : DailyCalendar::Window(daily, today)) {
        auto levels = DailyCalendar::LevelsOf(daily, day);
        tree.Add(ContentPaths::Daily(language.dailyGroup, day),
                 AESHelper::EncryptTheme(DailyDocument(daily, day, levels, language.code)), daily.updatedMs);
        tree.Add(ContentPaths::DailyLastUpdate(language.dailyGroup, day),
                 AESHelper::EncryptTheme(std::to_string(daily.updatedMs)), daily.updatedMs);
    }
}

void AddQuizzes(DocumentTree& tree, const LanguageSource& language) {
    std::int64_t newest = 0;
    for (size_t i = 0; i < language.quizzes.size(); ++i) {
        const QuizSource& quiz = language.quizzes[i];
        // A quiz is addressed by its position in the source list, not by its key, so reordering
        // the list moves quizzes to other paths.
        tree.Add(ContentPaths::Quiz(language.quizGroup, static_cast<std::int32_t>(i)),
                 AESHelper::EncryptTheme(QuizDocument(quiz, static_cast<std::int32_t>(i))), quiz.updatedMs);
        newest = std::max(newest, quiz.updatedMs);
    }
    // This is a count, one more than the last quiz position, unlike the theme file, which holds
    // the last index itself. It is written for an empty list too, with count 0.
    tree.Add(ContentPaths::QuizCount(language.quizGroup),
             AESHelper::EncryptTheme(QuizCountDocument(static_cast<std::int32_t>(language.quizzes.size()))), newest);
}

void AddPackaged(DocumentTree& packaged, Pictures& pictures, const ContentSources& sources) {
    const std::string streaming = std::string(ContentCompiler::StreamingFolder) + "/";
    std::vector<std::string> shipped;
    // Adds a file and lists it in one step, so the configuration below names just what was added.
    // The tree gets the path with the streaming folder in front, the list gets it without.
    auto add = [&](const std::string& relative, std::string bytes, std::int64_t modifiedMs) {
        packaged.Add(streaming + relative, std::move(bytes), modifiedMs);
        shipped.push_back(relative);
    };
    // The tutorial picture must be among the sources even when no language has a tutorial, because
    // both fact pictures are packaged regardless.
    std::int64_t pictureMs = pictures.ModifiedMs(ContentValidator::TutorialPicture);
    add(std::string(EmbeddedFolder) + "fact_image/tutorial_fact_mobile.png",
        pictures.Png(ContentValidator::TutorialPicture, ContentCompiler::FactMobile), pictureMs);
    add(std::string(EmbeddedFolder) + "fact_image/tutorial_fact_table.png",
        pictures.Png(ContentValidator::TutorialPicture, ContentCompiler::FactTablet), pictureMs);
    // The level is plain serialized protobuf, not encrypted like the served JSON documents, and
    // takes the picture's time as its stamp.
    for (const LanguageSource& language : sources.languages)
        if (language.tutorial)
            add(std::string(EmbeddedFolder) + "tutorials/tutorial_" + language.code, TutorialLevel(*language.tutorial).SerializeAsString(),
                pictureMs);

    // m_keys and m_values are parallel lists, so there is one zero for each key. The configuration
    // is added to the tree directly rather than through add, which keeps it outside the streaming
    // folder and out of its own list.
    nlohmann::ordered_json config{{"$type", "StreamingConfig"},
                                  {"_embeddedPathDictionary",
                                   {{"m_keys", shipped}, {"m_values", std::vector<int>(shipped.size(), 0)}}},
                                  {"_ignorePaths", nlohmann::json::array()}};
    packaged.Add("StreamingConfig.asset", config.dump(4) + "\n", pictureMs);
}

// The streaming configuration lists other packaged files too (the text tables): keep every entry outside the
// folder the content owns, then the content's own entries.
void KeepOthersStreamingEntries(DocumentTree& packaged, const fs::path& existingConfig) {
    std::ifstream in(existingConfig, std::ios::binary);
    // No configuration to read means nothing to keep, and the compiled one stands as built.
    if (!in)
        return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the test
    // below treats like a missing file.
    nlohmann::ordered_json existing = nlohmann::ordered_json::parse(text, nullptr, false);
    const auto* compiled = packaged.Find("StreamingConfig.asset");
    if (existing.is_discarded() || !existing.contains("_embeddedPathDictionary") || !compiled)
        return;
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(compiled->bytes);
    std::vector<std::string> keys;
    // Old entries under the content's folder are dropped, so a tutorial that is no longer built
    // leaves the list. With one foreign key, one stale tutorial and three new files, the result is
    // four keys.
    for (const auto& key : existing["_embeddedPathDictionary"].value("m_keys", nlohmann::ordered_json::array()))
        if (key.is_string() && !key.get<std::string>().starts_with(EmbeddedFolder))
            keys.push_back(key.get<std::string>());
    for (const auto& key : config["_embeddedPathDictionary"]["m_keys"])
        keys.push_back(key.get<std::string>());
    // The zeros are made anew from the merged list, so that both lists keep the same length.
    config["_embeddedPathDictionary"] = {{"m_keys", keys}, {"m_values", std::vector<int>(keys.size(), 0)}};
    packaged.Replace("StreamingConfig.asset", config.dump(4) + "\n");
}

}  // namespace

// The level's key comes from the source while its prior is fixed at 1, and the fact text becomes
// the phrase.
com::orvanta::quintavo::ThemeLevel TutorialLevel(const LevelSource& source) {
    com::orvanta::quintavo::ThemeLevel level;
    level.set_key(source.key);
    level.set_prior(1);
    level.set_phrase(source.fact);
    level.set_solution(source.solution);
    for (const ClueSource& clue : source.clues) {
        auto* word = level.add_words();
        word->set_question(clue.question);
        word->set_word(clue.word);
        word->set_mask(clue.mask);
    }
    // Both flags can be set without a check because AddPackaged adds the mobile and the tablet
    // fact picture on every build.
    level.set_hasfactimg(true);
    level.set_hasfacttabimg(true);
    return level;
}

CompiledContent ContentCompiler::Build(const ContentSources& sources, std::chrono::sys_days today,
                                       const BuildSettings& settings) {
    CompiledContent compiled;
    Pictures pictures(sources.pictures);
    for (const LanguageSource& language : sources.languages) {
        AddThemes(compiled.served, pictures, language);
        AddNextThemes(compiled.served, language, settings);
        AddDaily(compiled.served, language, today);
        AddQuizzes(compiled.served, language);
        std::string goalsPath = ContentPaths::DailyGoals(language.goalsGroup);
        // Languages may share a goals group. The goals are the same for all of them, so the first
        // language writes the document and the others find it there.
        if (!compiled.served.Find(goalsPath))
            compiled.served.Add(goalsPath, sources.goals.SerializeAsString(), sources.goalsUpdatedMs);
    }
    std::vector<std::string> servers;
    // The host is taken by copy because the loop edits it, while the sources are const.
    for (std::string host : sources.servers) {
        // The search goes on after a match, so a host may hold the mark more than once; one
        // without it passes unchanged. With base "B/", "{self}a" becomes "B/a".
        for (size_t at = host.find(SelfHost); at != std::string::npos; at = host.find(SelfHost, at + 1))
            host.replace(at, SelfHost.size(), settings.baseUrl);
        servers.push_back(std::move(host));
    }
    // The host list is plain JSON, without the theme encryption.
    compiled.served.Add(std::string(ContentPaths::ServersList),
                        nlohmann::json{{"servers", servers}}.dump() + "\n", sources.serversUpdatedMs);
    AddPackaged(compiled.packaged, pictures, sources);
    return compiled;
}

void ContentCompiler::Compile(const CompileOptions& options) {
    ContentSources sources = ContentParser::Parse(options.contentFolder, options.contentName);
    std::vector<ContentError> errors = ContentValidator::Validate(sources, options.today);
    // Leaves before anything is built or written, so refused sources do not touch an earlier
    // output.
    if (!errors.empty())
        throw ContentFailure(std::move(errors));
    CompiledContent compiled = Build(sources, options.today, options.build);
    // The samples must join the served tree before it is written out below.
    CrossPromoSamples::Add(compiled.served, options.contentFolder, options.build.baseUrl,
                           CrossPromoSamples::PassPhrase(options.crossPromoResources));
    compiled.served.WriteReplacing(options.outFolder);
    if (options.resourcesFolder) {
        // The configuration on disk has to be read before WriteInto puts the new one in its place,
        // or the entries of other files would be lost.
        KeepOthersStreamingEntries(compiled.packaged, *options.resourcesFolder / "StreamingConfig.asset");
        compiled.packaged.WriteInto(*options.resourcesFolder);
    }
}

}  // namespace Quintavo::Content
