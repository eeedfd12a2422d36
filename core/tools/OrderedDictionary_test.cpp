#include "core/tools/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvanta::Core::Tools {
namespace {

std::vector<std::string> KeysOf(const OrderedDictionary<std::string, int>& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary)
        keys.push_back(key);
    return keys;
}

TEST(OrderedDictionaryTest, EnumeratesInTheOrderKeysWereFirstAdded) {
    OrderedDictionary<std::string, int> dictionary;
    dictionary["c"] = 1;
    dictionary.Add("a", 2);
    dictionary.insert_or_assign("b", 3);
    dictionary.insert_or_assign("c", 4);
    EXPECT_FALSE(dictionary.try_emplace("a", 9).second);
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(dictionary.at("c"), 4);
    EXPECT_EQ(dictionary.at("a"), 2);

    EXPECT_EQ(dictionary.erase("a"), 1u);
    EXPECT_EQ(dictionary.erase("a"), 0u);
    dictionary["a"] = 5;
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(OrderedDictionaryTest, RejectsADuplicateAddAndAMissingKey) {
    OrderedDictionary<std::string, int> dictionary{{"a", 1}};
    EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
    EXPECT_EQ(dictionary.at("a"), 1);
    EXPECT_THROW(dictionary.at("b"), std::out_of_range);
    EXPECT_FALSE(dictionary.contains("b"));
    EXPECT_EQ(dictionary.find("b"), dictionary.end());
}

TEST(OrderedDictionaryTest, ACopyHasItsOwnIndex) {
    OrderedDictionary<std::string, int> original{{"a", 1}, {"b", 2}};
    OrderedDictionary<std::string, int> copy = original;
    copy["a"] = 10;
    copy.erase("b");
    EXPECT_EQ(original.at("a"), 1);
    EXPECT_EQ(original.at("b"), 2);
    original = copy;
    EXPECT_EQ(KeysOf(original), std::vector<std::string>{"a"});
    EXPECT_EQ(original.find("a")->second, 10);

    OrderedDictionary<std::string, int> moved = std::move(original);
    moved["z"] = 3;
    EXPECT_EQ(KeysOf(moved), (std::vector<std::string>{"a", "z"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
