/*
 * Checks how a list preference turns into one string and back. Numbers() builds a new wrapper on
 * the same key at each call, so a second call shows what the store holds, not what an earlier
 * wrapper remembers. Store() gives the current entries and Flushed() those that have reached
 * storage.
 */
#include "data/prefs/PrefsList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using Ints = std::vector<std::int32_t>;

// std::stoi throws on text without a leading number, so the stored strings used here hold only
// numbers and separators.
std::int32_t ToInt(const std::string& text) {
    return std::stoi(text);
}

class PrefsListTest : public testing::PrefsFixture {
  protected:
    // The default of 9 appears in no stored string, so a result of {9} can only mean that the
    // default was used.
    PrefsList<std::int32_t> Numbers(Ints defaultValue = {9}) {
        return PrefsList<std::int32_t>("numbers", ToInt, u',', std::move(defaultValue));
    }
};

TEST_F(PrefsListTest, AStoredStringLoadsItsNonEmptyPiecesInOrder) {
    const struct {
        const char* stored;
        Ints expected;
    } cases[] = {
        {"3,1,2", {3, 1, 2}},
        {"4,,5", {4, 5}},  // empty pieces are dropped
        {",,,", {}},       // only separators: an empty list, not the default
        {"42", {42}},      // no separator: one item
        {"", {9}},         // the empty string: the default
        {",-7,", {-7}},
    };
    for (const auto& c : cases) {
        // For "4,,5" the pieces are "4", an empty one between positions 2 and 2, and "5"; the
        // empty one never reaches the converter.
        Store().SetString("numbers", c.stored);
        EXPECT_EQ(Numbers().Value(), c.expected) << '"' << c.stored << '"';
    }
    Store().DeleteKey("numbers");
    EXPECT_EQ(Numbers().Value(), Ints{9});
    EXPECT_EQ(Numbers({}).Value(), Ints{});
}

TEST_F(PrefsListTest, ASetJoinsTheItemsAndFlushes) {
    auto list = Numbers();
    std::vector<Ints> updates;
    list.OnUpdate.Add([&](Ints items) { updates.push_back(std::move(items)); });
    list.Set({1, -2, 30});
    EXPECT_EQ(Flushed().GetString("numbers"), "1,-2,30");
    EXPECT_EQ(Numbers().Value(), (Ints{1, -2, 30}));
    EXPECT_EQ(updates, (std::vector<Ints>{{1, -2, 30}}));
}

TEST_F(PrefsListTest, AnEmptyListSavesAsTheEmptyStringAndLoadsAsTheDefault) {
    Numbers().Set({});
    EXPECT_TRUE(Flushed().HasKey("numbers"));
    // The fallback "?" would come back if the entry were missing, so this shows that an empty
    // string was really stored.
    EXPECT_EQ(Flushed().GetString("numbers", "?"), "");
    EXPECT_EQ(Numbers().Value(), Ints{9});
}

TEST_F(PrefsListTest, ForceSaveStoresAListChangedInPlace) {
    Store().SetString("numbers", "1,2");
    auto list = Numbers();
    // Changing the vector through the reference bypasses Set, so the store keeps "1,2" until
    // ForceSave.
    list.Value().push_back(3);
    EXPECT_EQ(Store().GetString("numbers"), "1,2");
    list.ForceSave();
    EXPECT_EQ(Flushed().GetString("numbers"), "1,2,3");
}

TEST_F(PrefsListTest, TextItemsWithAnotherSeparator) {
    const auto same = [](const std::string& text) { return text; };
    // This separator takes two bytes in UTF-8, so splitting must skip its whole length and leave
    // the multi-byte letters intact.
    PrefsList<std::string> words("words", same, u'·');
    words.Set({"Straße", "Ähre"});
    EXPECT_EQ(Flushed().GetString("words"), "Straße·Ähre");
    EXPECT_EQ(PrefsList<std::string>("words", same, u'·').Value(),
              (std::vector<std::string>{"Straße", "Ähre"}));
    // With the default comma no separator is found, so the whole text is one item.
    EXPECT_EQ(PrefsList<std::string>("words", same).Value(), std::vector<std::string>{"Straße·Ähre"});
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
