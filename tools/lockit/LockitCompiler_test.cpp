/*
 * Tests the table compiler in two parts. The first feeds it small literal sources and checks the
 * resulting table, the serialized bytes and the wording of refusals. The second compiles the
 * repository's real sources, compares the results with the compiled tables stored beside them, and
 * checks that the keys the game uses have texts. The second part reads the files from disk, so it
 * depends on the source folder and on tables that have been built.
 */
#include "tools/lockit/LockitCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LockitKey.h"

namespace Tools::Lockit {
namespace {

using com::orvanta::modules::LockitLangContainer;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::LockitKey;
using ::testing::HasSubstr;

TEST(LockitCompilerTest, AFlatObjectBecomesTheTableWithEveryKeyAndText) {
    LockitLangContainer table =
        CompileLockitSource("{\"play\": \"Oyna\",\n \"QWERTY\": \"QWERTY\", \"_x1\": \"\"}\n", "tr.json");
    // The count is checked as well as the entries, so a dropped or an extra key fails even if the
    // two texts read below are right.
    ASSERT_EQ(table.langcontainer().size(), 3u);
    EXPECT_EQ(table.langcontainer().at("play"), "Oyna");
    EXPECT_EQ(table.langcontainer().at("_x1"), "") << "an empty text is kept";
}

TEST(LockitCompilerTest, SerializedTablesReadBackAndDoNotDependOnTheSourceOrder) {
    // The two sources hold the same three entries in opposite order, so equal bytes show that
    // insertion order does not reach the output.
    auto forward = CompileLockitSource(R"({"a": "1", "b": "2", "c": "3"})", "x.json");
    auto backward = CompileLockitSource(R"({"c": "3", "b": "2", "a": "1"})", "x.json");
    EXPECT_EQ(SerializeLockit(forward), SerializeLockit(backward));
    LockitLangContainer read;
    // Equal bytes alone could both be wrong; parsing them back shows that they still hold the
    // table.
    ASSERT_TRUE(read.ParseFromString(SerializeLockit(forward)));
    EXPECT_EQ(read.langcontainer().at("b"), "2");
}

TEST(LockitCompilerTest, BadSourcesAreRefusedWithTheFileAndTheKeyOrLine) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"{\"a\": \"1\",\n \"b\": \"2\"\n \"c\": \"3\"}", "de.json: line 3: malformed JSON"},
        {"", "de.json: line 1: malformed JSON"},
        {"{\"a\": \"1\"} trailing", "de.json: line 1: malformed JSON"},
        {R"({"a": 1})", "de.json: key \"a\": the text is a number, not a string"},
        {R"({"a": null})", "de.json: key \"a\": the text is null, not a string"},
        {R"({"a": ["x"]})", "de.json: key \"a\": the text is an array, not a string"},
        {R"({"a": {"b": "x"}})", "de.json: key \"a\": the text is an object, not a string"},
        {R"({"a": true})", "de.json: key \"a\": the text is a boolean, not a string"},
        {R"(["a"])", "de.json: the table is not a JSON object"},
        {R"("a")", "de.json: the table is not a JSON object"},
        {R"({"play now": "x"})", "de.json: key \"play now\" is not an ASCII identifier"},
        {R"({"1st": "x"})", "de.json: key \"1st\" is not an ASCII identifier"},
        {R"({"": "x"})", "de.json: key \"\" is not an ASCII identifier"},
        {R"({"größe": "x"})", "de.json: key \"größe\" is not an ASCII identifier"},
        {R"({"a": "1", "a": "2"})", "de.json: key \"a\" is given twice"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this call means the source was accepted, which is recorded
            // as a failure while the loop goes on to the remaining cases.
            CompileLockitSource(c.source, "de.json");
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const LockitSourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.source;
        }
    }
}

// The repository's table sources and the compiled tables the game ships.
class ShippedTablesTest : public ::testing::Test {
  protected:
    static std::filesystem::path Repository() {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        // Without the variable the paths are relative to the working directory, which must then be
        // the repository's root.
        return source ? source : ".";
    }
    static std::filesystem::path SourceOf(const std::string& code) {
        return Repository() / "resources/localization" / (code + ".json");
    }
    static std::filesystem::path TableOf(const std::string& code) {
        return Repository() / "resources/StreamingAssets/Localizations" / ("lockit_" + code + ".bin");
    }
};

TEST_F(ShippedTablesTest, EveryOfferedLanguageShipsTheTableItsSourceCompilesTo) {
    for (auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = Orvanta::Localizations::LocalizationManager::GetLanguageKey(language);
        // Both files must exist before they are read. A failed ASSERT ends the whole test, so
        // later languages are not looked at in that run.
        ASSERT_TRUE(engine::io::FileExists(SourceOf(code))) << code;
        ASSERT_TRUE(engine::io::FileExists(TableOf(code))) << code << ": build quintavo_localization_tables";
        auto compiled = SerializeLockit(CompileLockitSource(engine::io::ReadAllText(SourceOf(code)), code));
        auto bytes = engine::io::ReadAllBytes(TableOf(code));
        // The comparison is byte for byte, so a text edited in the source without rebuilding its
        // table fails here. It relies on SerializeLockit giving the same bytes for the same
        // entries.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), compiled)
            << TableOf(code) << " differs from its source: build quintavo_localization_tables";
    }
}

TEST_F(ShippedTablesTest, EveryTableHoldsEveryKeyTheGameUsesWithAText) {
    // English is compiled once, before the loop, as the yardstick for the other languages.
    const auto english = CompileLockitSource(engine::io::ReadAllText(SourceOf("en")), "en");
    for (auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        const auto table = CompileLockitSource(engine::io::ReadAllText(SourceOf(code)), code);
        int translated = 0;
        for (const std::string& key : LockitKey::UsedKeys()) {
            auto text = table.langcontainer().find(key);
            // This has to be fatal, because the next lines read through the iterator.
            ASSERT_NE(text, table.langcontainer().end()) << code << " lacks " << key;
            EXPECT_FALSE(text->second.empty()) << code << ": " << key;
            // The comparison adds 1 for a text that differs from the English one and 0 for an
            // equal one.
            translated += text->second != english.langcontainer().at(key);
        }
        if (code != "en") {
            // Some words are rightly the same in both languages, so equal texts are allowed; the
            // test asks for at least 11 that differ.
            EXPECT_GT(translated, 10) << code << " reads like a copy of the English table";
        }
    }
}

}  // namespace
}  // namespace Tools::Lockit
