/*
 * Checks the class table from three sides: rows built in code, rows read from a JSON asset and the
 * table packaged with the game. The fixture installs a small translator, so names come out as
 * known texts, and captures the log, so the tests can count errors. A lookup of a missing class
 * logs and falls back, whereas a foreign resource or a malformed document throws.
 */
#include "gametools/ClassesConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/tools/KeyTranslation.h"
#include "engine/errors/Errors.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "gametools/testing/PackagedClasses.h"

namespace Client::Scripts::Tools::Classes {
namespace {

namespace pb = com::orvanta::quintavo;

// Two keys translated; any other key reads as itself.
class TwoKeys final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        const std::map<std::string, std::string, std::less<>> texts = {{"class_n", "Class {0}"},
                                                                       {"class_expert", "Expert"}};
        const auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    }
};

class ClassesConfigTest : public engine::testing::AppFixture {
  protected:
    // Two rows: a lettered class with a locked emblem and a titled one without.
    ClassesConfig config{
        {{pb::CLASS_J, {"class_letter", "class_locked", false, "J", engine::Color::FromBytes(1, 2, 3)}},
         {pb::CLASS_EXPERT, {"class_expert", "", true, "class_expert", engine::Color::FromBytes(4, 5, 6)}}}};
    TwoKeys translator;
    // Declared after the translator, so it is destroyed first, while the translator it was given
    // still exists.
    Orvanta::Core::Tools::ScopedKeyTranslator installed{translator};
    engine::ScopedLogCapture log;
};

TEST_F(ClassesConfigTest, TheLookupsGiveEmblemsColoursAndNames) {
    EXPECT_EQ(config.GetClassIcon(pb::CLASS_J, false), "class_locked");
    // True means unlocked here but locked in GetClassColor, where it gives lockedColor.
    EXPECT_EQ(config.GetClassIcon(pb::CLASS_J, true), "class_letter");
    EXPECT_EQ(config.GetClassIcon(pb::CLASS_EXPERT, false), "class_expert") << "no locked emblem of its own";
    EXPECT_EQ(config.GetClassColor(pb::CLASS_J, false), engine::Color::FromBytes(1, 2, 3));
    EXPECT_EQ(config.GetClassColor(pb::CLASS_EXPERT, true), ClassesConfig::lockedColor);
    EXPECT_EQ(ClassesConfig::lockedColor, engine::Color::FromBytes(181, 200, 224));
    // J's row has its key flag off, so the letter fills {0} of the translated "class_n"; the
    // expert row has it on, so its key is itself translated.
    EXPECT_EQ(config.GetClassName(pb::CLASS_J), "Class J");
    EXPECT_EQ(config.GetClassName(pb::CLASS_EXPERT), "Expert");
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ClassesConfigTest, AMissingClassIsLoggedAndFallsBack) {
    EXPECT_EQ(config.GetClassIcon(pb::CLASS_A, true), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "[ClassesConfig] Class icon for type 'CLASS_A' not found in ClassesConfig."));
    // White and not lockedColor, although the flag is true: the missing row takes precedence over
    // the lock.
    EXPECT_EQ(config.GetClassColor(pb::CLASS_A, true), engine::Color::White());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Class color for type 'CLASS_A' not found in ClassesConfig."));
    EXPECT_EQ(config.GetClassName(pb::CLASS_A), "");
    // One error from each of the three lookups.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
}

TEST_F(ClassesConfigTest, AResourceIsFoundByIdentityAndTheListKeepsTheTablesOrder) {
    const auto all = config.AllInfo();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->key, "class_expert");
    EXPECT_EQ(config.GetTypeClass(*all[0]), pb::CLASS_J);
    EXPECT_EQ(config.GetTypeClass(*all[1]), pb::CLASS_EXPERT);
    const ClassResource copy = *all[1];
    EXPECT_THROW(config.GetTypeClass(copy), engine::ArgumentError) << "a copy is not the table's resource";
}

TEST_F(ClassesConfigTest, AnAssetFileGivesItsRowsInOrderAndLeavesOutThoseThatDoNotRead) {
    ClassesConfig read;
    // Keys and values pair up by position: 11 is CLASS_EXPERT, 40 is no class, 0 is CLASS_J and 9
    // is CLASS_A. The second row is lost to its key, the fourth to its colour.
    read.LoadFrom(R"({"$type": "ClassesConfig", "Classes": {"m_keys": [11, 40, 0, 9], "m_values": [
        {"Icon": "class_expert", "IsKey": true, "key": "class_expert", "Color": "#B06840"},
        {"Icon": "class_letter", "key": "Z", "Color": "#FFFFFF"},
        {"Icon": "class_letter", "LockedIcon": "class_locked", "key": "J", "Color": "#7890B080"},
        {"Icon": "class_letter", "key": "A", "Color": "red-ish"}]}})");
    const auto all = read.AllInfo();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(read.GetTypeClass(*all[0]), pb::CLASS_EXPERT);
    // Key 11 stays ahead of key 0, so the order is the document's and not the enum's.
    EXPECT_EQ(read.GetTypeClass(*all[1]), pb::CLASS_J);
    EXPECT_EQ(read.GetClassColor(pb::CLASS_EXPERT, false), engine::Color::FromBytes(176, 104, 64));
    // Eight hex digits carry alpha last: 78 90 B0 80 reads as 120, 144, 176, 128.
    EXPECT_EQ(read.GetClassColor(pb::CLASS_J, false), engine::Color::FromBytes(120, 144, 176, 128));
    EXPECT_EQ(read.GetClassIcon(pb::CLASS_J, false), "class_locked");
    EXPECT_EQ(read.GetClassName(pb::CLASS_EXPERT), "Expert");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[ClassesConfig] 40 is not a class of the ladder"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "The colour \"red-ish\" of CLASS_A does not read"));
    // Bad rows are only logged, but a key list that is text instead of an array makes the load
    // throw.
    EXPECT_THROW(read.LoadFrom(R"({"Classes": {"m_keys": "no"}})"), engine::json::JsonError);
}

// The packaged table names the whole ladder in order, each emblem a sprite of the game.
TEST_F(ClassesConfigTest, ThePackagedTableHoldsTheLadderWithTheGamesEmblems) {
    const auto packaged = testing::PackagedClasses();
    const auto all = packaged->AllInfo();
    ASSERT_EQ(all.size(), 19u);
    const std::string sprites = std::string(std::getenv("QUINTAVO_SOURCE_DIR")) + "/resources/sprites/";
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Holds only while the enum's values run from 0 to 18 without a gap and the table follows
        // them.
        EXPECT_EQ(packaged->GetTypeClass(*all[i]), static_cast<pb::ClassType>(i));
        // An empty LockedIcon would look for a file named just ".svg", so every packaged row has
        // to name both emblems.
        for (const std::string& icon : {all[i]->Icon, all[i]->LockedIcon})
            EXPECT_TRUE(std::filesystem::exists(sprites + icon + ".svg")) << icon;
    }
    EXPECT_EQ(packaged->GetClassName(pb::CLASS_A), "Class A");
    // The test translator does not know this key, so it comes back as it is.
    EXPECT_EQ(packaged->GetClassName(pb::CLASS_SENIOR_MAGISTER), "class_senior_magister");
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Client::Scripts::Tools::Classes
