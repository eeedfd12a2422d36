/*
 * Checks how tables built on a map turn into two parallel JSON arrays, one of keys and one of
 * values, and back. The tests fill a table through its map interface, convert it with ToJson and
 * FromJson or with the two serialization callbacks, and compare the entries as ordered lists. The
 * optional m_keys and m_values members carry the data between the map and the JSON, so several
 * tests look at whether they still hold a value after a step. The last test covers a second table
 * type, which has other member names and accepts lists of unequal length.
 */
#include "core/tools/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Orvanta::SerializableDictionary {
namespace {

using engine::json::FromJson;
using engine::json::JsonError;
using engine::json::ToJson;

enum class Language : std::uint8_t { English = 0, Turkish = 1 };
enum class EmbeddedKind : std::uint8_t { None = 0, Packed = 1, Raw = 2 };

// Tables as the game declares them: a derived type per table.
class KindsDictionary : public SerializableDictionary<std::string, EmbeddedKind> {};
using Fonts = std::vector<std::string>;
// The third argument has each value written as an object with a "data" member, so a list of fonts
// is not placed bare inside m_values.
class FontsDictionary : public SerializableDictionary<Language, Fonts, Storage<Fonts>> {};

// A configuration record holding a table.
struct StreamingSettings {
    std::string Root = "streaming";
    KindsDictionary Embedded;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Root", &StreamingSettings::Root},
                          engine::json::Field{"Embedded", &StreamingSettings::Embedded}};
    }
};

// Copies the entries in iteration order, so comparing two results checks the order as well as the
// content.
template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> PairsOf(const Map& map) {
    return {map.begin(), map.end()};
}

TEST(SerializableDictionaryTest, JsonFormHoldsKeysAndValuesAtMatchingPositions) {
    KindsDictionary kinds;
    kinds["levels"] = EmbeddedKind::Raw;
    kinds["themes"] = EmbeddedKind::Packed;
    EXPECT_EQ(ToJson(kinds), R"({"m_keys":["levels","themes"],"m_values":[2,1]})");

    const auto loaded = FromJson<KindsDictionary>(ToJson(kinds));
    EXPECT_EQ(PairsOf(loaded), PairsOf(kinds));
    // Loading moves the arrays into the map and then empties both optionals.
    EXPECT_FALSE(loaded.m_keys.has_value());
    EXPECT_FALSE(loaded.m_values.has_value());
}

TEST(SerializableDictionaryTest, HeldValuesAreStoredInsideObjects) {
    FontsDictionary fonts;
    fonts[Language::Turkish] = {"Sans", "Sans Bold"};
    // English has the lower number but is added second. The expected keys [1,0] show that entries
    // keep insertion order and are not sorted by key.
    fonts[Language::English] = {};
    const std::string json = ToJson(fonts);
    EXPECT_EQ(json, R"({"m_keys":[1,0],"m_values":[{"data":["Sans","Sans Bold"]},{"data":[]}]})");
    EXPECT_EQ(PairsOf(FromJson<FontsDictionary>(json)), PairsOf(fonts));
}

TEST(SerializableDictionaryTest, CallbacksFillAndDropTheArrays) {
    KindsDictionary kinds;
    kinds["a"] = EmbeddedKind::Packed;
    kinds.OnBeforeSerialize();
    EXPECT_EQ(kinds.m_keys, std::vector<std::string>{"a"});
    EXPECT_EQ(kinds.m_values, std::vector<EmbeddedKind>{EmbeddedKind::Packed});

    // The arrays replace the old entry "a". The repeated "x" keeps its first position but takes
    // its last value: None, then Packed.
    kinds.m_keys = {"x", "y", "x"};
    kinds.m_values = {EmbeddedKind::None, EmbeddedKind::Raw, EmbeddedKind::Packed};
    kinds.OnAfterDeserialize();
    EXPECT_EQ(PairsOf(kinds), (std::vector<std::pair<std::string, EmbeddedKind>>{{"x", EmbeddedKind::Packed},
                                                                                 {"y", EmbeddedKind::Raw}}));
    EXPECT_FALSE(kinds.m_keys.has_value());

    // The arrays are rebuilt from the map, so the repeated "x" now appears once.
    kinds.OnBeforeSerialize();
    EXPECT_EQ(kinds.m_keys, (std::vector<std::string>{"x", "y"}));
}

TEST(SerializableDictionaryTest, ArraysOfDifferentLengthsOrAMissingOneChangeNothing) {
    KindsDictionary kinds;
    kinds["kept"] = EmbeddedKind::Raw;
    // Two keys against one value cannot be paired, so both the map and the arrays stay as they
    // were.
    kinds.m_keys = {"a", "b"};
    kinds.m_values = {EmbeddedKind::None};
    kinds.OnAfterDeserialize();
    EXPECT_EQ(PairsOf(kinds),
              (std::vector<std::pair<std::string, EmbeddedKind>>{{"kept", EmbeddedKind::Raw}}));
    EXPECT_TRUE(kinds.m_keys.has_value());

    const auto loaded = FromJson<KindsDictionary>(R"({"m_keys":["a"]})");
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(loaded.m_keys, std::vector<std::string>{"a"});
}

TEST(SerializableDictionaryTest, CopyFromReplacesEarlierContent) {
    const std::map<std::string, EmbeddedKind> source{{"b", EmbeddedKind::Raw}, {"c", EmbeddedKind::None}};
    KindsDictionary kinds;
    kinds["a"] = EmbeddedKind::Packed;
    kinds.CopyFrom(source);
    EXPECT_EQ(PairsOf(kinds),
              (std::vector<std::pair<std::string, EmbeddedKind>>{source.begin(), source.end()}));

    const SerializableDictionary<std::string, EmbeddedKind> constructed(source);
    EXPECT_EQ(PairsOf(constructed), PairsOf(kinds));
}

TEST(SerializableDictionaryTest, ReadsAsAMemberOfAConfigurationRecord) {
    // The text leaves out "Root", which therefore keeps its default.
    const auto settings =
        FromJson<StreamingSettings>(R"({"Embedded":{"m_keys":["a","b"],"m_values":[1,0]}})");
    EXPECT_EQ(settings.Root, "streaming");
    EXPECT_EQ(settings.Embedded.at("a"), EmbeddedKind::Packed);
    EXPECT_EQ(settings.Embedded.at("b"), EmbeddedKind::None);

    try {
        FromJson<StreamingSettings>(R"({"Embedded":{"m_keys":"a","m_values":[1]}})");
        ADD_FAILURE() << "no error for keys that are not an array";
    } catch (const JsonError& error) {
        // The message names the path from the outer member to the inner one.
        EXPECT_NE(std::string(error.what()).find(R"(member "Embedded": member "m_keys")"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(FromJson<KindsDictionary>("[1, 2]"), JsonError);
}

TEST(EngineSerializedDictionaryTest, PairsTheListsUpToTheShorterOne) {
    const auto loaded = FromJson<EngineSerializedDictionary<std::string, int>>(
        R"({"keyData":["a","b","c"],"valueData":[1,2]})");
    // The third key has no value and is dropped, so writing the table again gives two keys.
    EXPECT_EQ(PairsOf(loaded), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(ToJson(loaded), R"({"keyData":["a","b"],"valueData":[1,2]})");
    using Table = EngineSerializedDictionary<std::string, int>;
    // The alias keeps the comma of the template arguments out of the macro, which would split its
    // argument there.
    EXPECT_TRUE(FromJson<Table>("{}").empty());
}

}  // namespace
}  // namespace Orvanta::SerializableDictionary
