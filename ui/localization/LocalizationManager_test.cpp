/*
 * Checks how translated texts are found, loaded and switched, with small tables that the tests
 * write themselves. A test ships its tables first, because a load reads what has been shipped by
 * then, and then starts the manager or awaits a switch before it asks for texts. The manager is
 * reached through static functions, so its current language and loaded tables are state shared by
 * all steps of a test. Other tests build table bytes by hand, count the change events, or step
 * frame by frame to see in which order views are rewritten.
 */
#include "ui/localization/LocalizationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocalizationImage.h"
#include "ui/localization/LocalizationText.h"
#include "ui/localization/testing/LocalizationFixture.h"

namespace Orvanta::Localizations {
namespace {

using Language = SystemLanguageOrvanta;

class LocalizationManagerTest : public testing::LocalizationFixture {
  protected:
    // Gives each step of the fallback a key of its own: a text in both tables, an empty Turkish
    // text, a key that only English has, and one key in each table whose text equals the key.
    void ShipEnglishAndTurkish() {
        ShipTable("en", {{"both", "English both"},
                         {"empty_tr", "English fallback"},
                         {"only_en", "English only"},
                         {"same", "same"}});
        ShipTable("tr", {{"both", "Türkçe ikisi"}, {"empty_tr", ""}, {"same_tr", "same_tr"}});
    }
};

TEST_F(LocalizationManagerTest, KeysFallBackFromTheCurrentLanguageToTheDefaultOneAndThenToThemselves) {
    ShipEnglishAndTurkish();
    ASSERT_TRUE(InitializeAndWait(Language::Turkish));
    // A text equal to its key counts as not found. So "same" from the English table and "same_tr"
    // from the Turkish one both give "" when emptyIfNotFound is set, just as "missing" does. An
    // empty Turkish text does not end the search: "empty_tr" goes on to English.
    const struct {
        const char* key;
        bool emptyIfNotFound;
        const char* expected;
    } cases[] = {
        {"", false, ""},
        {"", true, ""},
        {"both", false, "Türkçe ikisi"},
        {"empty_tr", false, "English fallback"},
        {"only_en", true, "English only"},
        {"missing", false, "missing"},
        {"missing", true, ""},
        {"same", false, "same"},
        {"same", true, ""},
        {"same_tr", true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationManager::TranslateKey(c.key, c.emptyIfNotFound), c.expected)
            << c.key << " " << c.emptyIfNotFound;
    }
    EXPECT_EQ(Core::Tools::KeyTranslation::TranslateKey("both", false), "Türkçe ikisi")
        << "the manager stands behind the core's key translation";
}

TEST_F(LocalizationManagerTest, InitializeLoadsTheStartingLanguageAndTheDefaultOne) {
    ShipTable("en", {{"k", "en"}});
    ShipTable("id", {{"k", "id"}});
    ShipTable("ja", {{"k", "ja"}});
    ShipTable("de", {{"k", "de"}});
    // The device locale decides only when the language is Unknown: "ja_JP" with an explicit
    // English stays English, and Japanese is not loaded. A locale that matches nothing, such as
    // "xx_XX", ends in English. With loadDefault false, English is not loaded beside German.
    const struct {
        const char* deviceLocale;
        Language language;
        bool loadDefault;
        Language expectedCurrent;
        std::set<Language> expectedLoaded;
    } cases[] = {
        {"in_ID", Language::Unknown, true, Language::Indonesian, {Language::Indonesian, Language::English}},
        {"id_ID", Language::Unknown, true, Language::Indonesian, {Language::Indonesian, Language::English}},
        {"xx_XX", Language::Unknown, true, Language::English, {Language::English}},
        {"ja_JP", Language::English, true, Language::English, {Language::English}},
        {"en_US", Language::German, false, Language::German, {Language::German}},
    };
    const Language candidates[] = {Language::English, Language::Indonesian, Language::Japanese,
                                   Language::German};
    // The manager is initialized again for each row, so a row also shows that tables of the row
    // before are gone: Indonesian is loaded by the second row and must be absent in the third.
    for (const auto& c : cases) {
        SetDeviceLocale(c.deviceLocale);
        EXPECT_TRUE(InitializeAndWait(c.language, c.loadDefault));
        EXPECT_TRUE(LocalizationManager::IsLoaded());
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expectedCurrent) << c.deviceLocale;
        // Checks the absent languages as well as the loaded ones, so a table loaded without need
        // fails the test.
        for (Language candidate : candidates)
            EXPECT_EQ(LocalizationManager::IsLanguageLoaded(candidate), c.expectedLoaded.contains(candidate))
                << c.deviceLocale << " " << static_cast<int>(candidate);
    }
}

// Counts both change events from its construction on, so it is created after the start to leave
// the start's own events out. The handlers keep the address of the object: it must stay where it
// is, neither copied nor moved, while a switch can still raise the events.
class EventCounts {
  public:
    EventCounts() {
        LocalizationManager::OnPreChangeLanguageEvent().Add([this] { ++pre; });
        LocalizationManager::OnChangeLanguageEvent().Add([this] { ++changed; });
    }
    int pre = 0;
    int changed = 0;
};

TEST_F(LocalizationManagerTest, ASwitchToALanguageThatSharesAFileStoresItUnderItsOwnNumber) {
    ShipTable("en", {{"hello", "Hello"}});
    // No table is shipped for Ukrainian itself; its switch reads the one shipped as "ru".
    ShipTable("ru", {{"hello", "Привет"}});
    InitializeAndWait(Language::English);
    EventCounts events;

    EXPECT_TRUE(Await(LocalizationManager::SetLanguage(Language::Ukrainian)));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::Ukrainian);
    EXPECT_TRUE(LocalizationManager::IsLanguageLoaded(Language::Ukrainian));
    // What counts as loaded is kept by language and not by file, so reading the shared file for
    // Ukrainian does not mark Russian as loaded.
    EXPECT_FALSE(LocalizationManager::IsLanguageLoaded(Language::Russian));
    EXPECT_EQ(LocalizationManager::TranslateKey("hello", false), "Привет");
    EXPECT_EQ(events.pre, 1);
    EXPECT_EQ(events.changed, 1);
}

TEST_F(LocalizationManagerTest, ASwitchToALanguageWithoutATableFailsAfterThePreChangeEventOnly) {
    ShipTable("en", {{"hello", "Hello"}});
    InitializeAndWait(Language::English);
    EventCounts events;

    // The pre-change event comes before the outcome of the load is known, so a listener may see it
    // without a change event after it. The failed switch leaves English as the current language.
    EXPECT_FALSE(Await(LocalizationManager::SetLanguage(Language::German)));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English);
    EXPECT_EQ(events.pre, 1);
    EXPECT_EQ(events.changed, 0);
}

TEST_F(LocalizationManagerTest, ALanguageLoadedOnceIsSwitchedBackToWithoutAFile) {
    ShipTable("en", {{"hello", "Hello"}});
    ShipTable("sv", {{"hello", "Hej"}});
    InitializeAndWait(Language::Swedish);
    // With the file gone, the last switch can succeed only from the table kept in memory since the
    // start.
    engine::io::DeleteFile(streamingFolder.Path() / "Localizations" / "lockit_sv.bin");
    EXPECT_TRUE(Await(LocalizationManager::SetLanguage(Language::English)));
    EXPECT_TRUE(Await(LocalizationManager::SetLanguage(Language::Swedish)));
    EXPECT_EQ(LocalizationManager::TranslateKey("hello", false), "Hej");
}

// Tables written by hand on the wire, as other tools than ours may write them.
std::string Length(std::size_t n) {
    // The length takes a single byte, so the helpers suit short contents only. The limit holds for
    // the outer field too, which contains the key, the text and their own tags and lengths.
    return std::string(1, static_cast<char>(n));  // short texts only
}
// Lengths count bytes and not letters: "önce" has four letters but five bytes in UTF-8.
std::string Field(char tag, const std::string& bytes) {
    return tag + Length(bytes.size()) + bytes;
}
// An entry is a field that wraps two others, the key and the text. For Entry("empty", "") the key
// field takes 1 + 1 + 5 = 7 bytes and the text field 2, so the outer length is 9.
std::string Entry(const std::string& key, const std::string& value) {
    return Field('\x0A', Field('\x0A', key) + Field('\x12', value));
}

TEST_F(LocalizationManagerTest, HandMadeTablesReadAsTheWireFormatSays) {
    ShipTable("en", {{"twice", "English"}, {"no_value", "English value"}, {"empty", "English empty"}});
    // Puts the special cases in one table: a key given twice, an entry with no text field, an
    // entry with an empty text, an entry with a further field after its text, and a further field
    // after the last entry.
    std::string turkish = Entry("twice", "önce") + Entry("twice", "sonra") +
                          Field('\x0A', Field('\x0A', "no_value")) + Entry("empty", "") +
                          Field('\x0A', Field('\x0A', "extra") + Field('\x12', "ek") + Field('\x2A', "?")) +
                          Field('\x2A', "unknown field of the table");
    ShipTableBytes("tr", turkish);
    ShipTableBytes("de", "");

    InitializeAndWait(Language::Turkish);
    EXPECT_TRUE(LocalizationManager::IsLanguageLoaded(Language::Turkish)) << "unknown fields do not stop it";
    EXPECT_EQ(LocalizationManager::TranslateKey("twice", false), "sonra") << "the later entry wins";
    // An entry without a text field behaves like one with an empty text: both fall back to
    // English.
    EXPECT_EQ(LocalizationManager::TranslateKey("no_value", false), "English value");
    EXPECT_EQ(LocalizationManager::TranslateKey("empty", false), "English empty");
    EXPECT_EQ(LocalizationManager::TranslateKey("extra", false), "ek");

    // Shipping zero bytes is not the same as a table without entries: the switch fails and German
    // does not become loaded.
    EXPECT_FALSE(Await(LocalizationManager::SetLanguage(Language::German))) << "an empty file is no table";
    EXPECT_FALSE(LocalizationManager::IsLanguageLoaded(Language::German));
}

TEST_F(LocalizationManagerTest, NotificationsTakeTitleAndBodyOfTheKeyOrOfARandomVariant) {
    std::map<std::string, std::string> texts{{"gift_title", "Gift"}, {"gift_body", "Come back"}};
    // Title and body of a variant carry the same number, so a notification that mixed two variants
    // would show.
    for (int n = 1; n <= 4; ++n) {
        texts["gift_" + std::to_string(n) + "_title"] = "Gift " + std::to_string(n);
        texts["gift_" + std::to_string(n) + "_body"] = "Body " + std::to_string(n);
    }
    ShipTable("en", texts);
    InitializeAndWait(Language::English);

    EXPECT_EQ(LocalizationManager::GetNotification("gift"),
              (NotificationLocalize{"Gift", "Come back", "gift"}));
    // A variant count of 1 means the plain key, as when no count is given; "gift_1" is not used
    // although the table has it.
    EXPECT_EQ(LocalizationManager::GetNotification("gift", 1),
              (NotificationLocalize{"Gift", "Come back", "gift"}));
    std::set<std::string> keys;
    // If the four variants are equally likely, the chance that a given one is missing after 200
    // draws is 0.75 to the power of 200, about 1e-25, so the check of the full set below does not
    // fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        NotificationLocalize notification = LocalizationManager::GetNotification("gift", 4);
        // The last character of the key is the whole variant number, which holds while there are
        // fewer than ten variants.
        const std::string n = notification.Key.substr(notification.Key.size() - 1);
        EXPECT_EQ(notification.Title, "Gift " + n);
        EXPECT_EQ(notification.Body, "Body " + n);
        keys.insert(notification.Key);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"gift_1", "gift_2", "gift_3", "gift_4"}));
}

TEST_F(LocalizationManagerTest, LanguageKeysAndDeviceCodes) {
    // Several languages may share a key, as 3 and 38 share "ru" and 40 and 41 share "zh". The cast
    // also lets in numbers such as 99, for which the expected key is "en".
    const struct {
        int language;
        const char* key;
    } keys[] = {{10, "en"}, {3, "ru"},  {38, "ru"},  {40, "zh"}, {41, "zh"}, {42, "hi"},
                {43, "en"}, {99, "en"}, {100, "ms"}, {20, "id"}, {37, "tr"}};
    for (const auto& c : keys)
        EXPECT_EQ(LocalizationManager::GetLanguageKey(static_cast<Language>(c.language)), c.key)
            << c.language;
    // Codes are matched in lower case: "TR" is not taken for Turkish and gives English, like an
    // empty or unknown code. Both "in" and "id" mean Indonesian.
    const struct {
        const char* code;
        Language language;
    } codes[] = {{"in", Language::Indonesian}, {"id", Language::Indonesian}, {"uk", Language::Ukrainian},
                 {"be", Language::Belarusian}, {"ms", Language::Malay},      {"en", Language::English},
                 {"TR", Language::English},    {"", Language::English},      {"zz", Language::English}};
    for (const auto& c : codes)
        EXPECT_EQ(LocalizationManager::GetSystemLanguageOrvanta(c.code), c.language) << c.code;
}

// A text view and an image view, to see when each is retranslated.
class RetranslationOrderTest : public LocalizationManagerTest {
  protected:
    // Both views exist before the manager starts, so the first load has to reach them as a later
    // switch does. The sprites can be used here although they are declared further down, since
    // member initializers run before the constructor's body.
    RetranslationOrderTest() {
        ShipTable("en", {{"title", "Title"}});
        ShipTable("fr", {{"title", "Titre"}});
        auto& textObject = engine::GameObject::Create("Title");
        textObject.AddComponent<engine::ui::RectTransform>();
        text = &textObject.AddComponent<engine::ui::Text>();
        LocalizationText::Add(*text, Rule::Create("title"));
        auto& imageObject = engine::GameObject::Create("Logo");
        imageObject.AddComponent<engine::ui::RectTransform>();
        image = &imageObject.AddComponent<engine::ui::Image>();
        auto& view = imageObject.AddComponent<LocalizationImage>();
        view._paramsNew[Language::English] = {english, {100, 50}};
        view._paramsNew[Language::French] = {french, {120, 60}};
    }

    // Steps until the text shows `expected`; the image must still show `before` then, and `after` a frame
    // later.
    void ExpectTextsAFrameBeforeImages(engine::Task<bool> task, const std::string& expected,
                                       const std::shared_ptr<engine::ui::Sprite>& before,
                                       const std::shared_ptr<engine::ui::Sprite>& after) {
        // Stops at the first step that shows the new text, so the checks that follow look at the
        // very frame in which the texts changed.
        StepUntil([&] { return text->GetText() == expected; });
        EXPECT_EQ(image->GetSprite(), before);
        // The task is still open between texts and images, so whoever awaits it continues only
        // after both have changed.
        EXPECT_FALSE(task.IsCompleted());
        Step();
        EXPECT_EQ(image->GetSprite(), after);
        EXPECT_TRUE(task.GetResult());
    }

    engine::ui::Text* text;
    engine::ui::Image* image;
    std::shared_ptr<engine::ui::Sprite> english =
        std::make_shared<engine::ui::Sprite>("en", nullptr, engine::Rect{});
    std::shared_ptr<engine::ui::Sprite> french =
        std::make_shared<engine::ui::Sprite>("fr", nullptr, engine::Rect{});
};

TEST_F(RetranslationOrderTest, OnStartAndOnASwitchTextsChangeAFrameBeforeImages) {
    // The image has no sprite before the first load, hence nullptr as the earlier picture.
    ExpectTextsAFrameBeforeImages(LocalizationManager::Initialize(Language::French, true), "Titre", nullptr,
                                  french);
    // The size given with the sprite is applied to the object's rectangle together with it.
    EXPECT_EQ(image->GetComponent<engine::ui::RectTransform>()->SizeDelta(), (engine::Vector2{120, 60}));
    ExpectTextsAFrameBeforeImages(LocalizationManager::SetLanguage(Language::English), "Title", french,
                                  english);
}

TEST_F(LocalizationManagerTest, AFailingStartIsLoggedAndEndsLoadedInEnglishWithTheTablesItHas) {
    ShipTable("en", {{"ok", "fine"}});
    // The text asks for a second argument while the rule below supplies one, so it cannot be
    // formatted.
    ShipTable("tr", {{"broken", "{1} placeholder without a value"}});
    auto& view = engine::GameObject::Create("Broken").AddComponent<engine::ui::Text>();
    // The view's text throws once the Turkish table is in: a content fault while the texts are retranslated.
    LocalizationText::Add(view, Rule::Create("broken", "only one"));
    engine::ScopedLogCapture log;

    // The start reports failure and yet counts as loaded, so code that waits for loading is not
    // left hanging. The language goes back to English, while the Turkish table, which was read
    // before the fault, stays loaded.
    EXPECT_FALSE(InitializeAndWait(Language::Turkish));
    EXPECT_TRUE(LocalizationManager::IsLoaded());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::English);
    EXPECT_TRUE(LocalizationManager::IsLanguageLoaded(Language::Turkish));
    EXPECT_EQ(LocalizationManager::TranslateKey("ok", false), "fine");
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 1u);
}

TEST(LocalizationManagerLifetime, TheTranslatorIsRemovedWhenTheAppEnds) {
    {
        // The App lives in an inner scope so that it has ended by the time of the last check. The
        // test uses no fixture because it needs that control over the App's lifetime.
        engine::App app;
        engine::ScopedLogCapture log;  // no data manager in this App: the start fails, and says so
        LocalizationManager::Initialize(Language::English, true).Forget();
        // No step of the loop is run before this check: the failing start is already over when
        // Initialize returns.
        EXPECT_TRUE(LocalizationManager::IsLoaded());
    }
    EXPECT_EQ(Core::Tools::KeyTranslation::TranslateKey("key", false), "key");  // no dangling translator
}

}  // namespace
}  // namespace Orvanta::Localizations
