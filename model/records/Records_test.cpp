/*
 * Checks small model types: the start state of a prepared clue and of a leaderboard row, the font
 * and sample-clue tables, the JSON form of levels and words, and the text form of a notification.
 * The JSON cases go through engine::json::FromJson and ToJson, once from hand-written text and
 * once as a round trip. Each test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"

#include "model/leaderboard/LeaderboardPlayerData.h"
#include "model/records/ChangeFontHelper.h"
#include "model/records/NotificationInfo.h"
#include "model/records/QuestionData.h"
#include "model/records/ReactThemeLevel.h"

namespace {

namespace pb = com::orvanta::quintavo;
using Client::Scripts::Data::ChangeFontHelper;
using Client::Scripts::Data::QuestionData;
using Client::Scripts::Data::Levels::ReactThemeLevel;
using Client::Scripts::Data::Levels::ReactThemeWord;
using Orvanta::Localizations::SystemLanguageOrvanta;

TEST(QuestionData, StartsWithAnEmptyCellListForTheAnswer) {
    const QuestionData question("Not war", 5, 2);
    EXPECT_EQ(question.Question, "Not war");
    EXPECT_EQ(question.WordData.WordIndex, 2);
    EXPECT_TRUE(question.WordData.LettersData.empty());
    // reserve may allocate more than was asked for, so only the lower bound of 5 is checked; the
    // list's size stays 0.
    EXPECT_GE(question.WordData.LettersData.capacity(), 5u);
}

TEST(ChangeFontHelper, PointSizesPerFontSize) {
    EXPECT_EQ(ChangeFontHelper::FONT_SIZE_MAPPING().at(pb::Default), 46);
    EXPECT_EQ(ChangeFontHelper::FONT_SIZE_MAPPING().at(pb::Middle), 54);
    EXPECT_EQ(ChangeFontHelper::FONT_SIZE_MAPPING().at(pb::Large), 57);
}

TEST(ChangeFontHelper, SampleCluesPerLanguage) {
    const auto& words = ChangeFontHelper::WORDS_BY_LANGUAGE();
    // The count pins the size of the table, so adding or removing a sample language means changing
    // this number too.
    EXPECT_EQ(words.size(), 11u);
    const auto& german = words.at(SystemLanguageOrvanta::German);
    EXPECT_EQ(german.question(), "Schuh mit hohem Schaft");
    EXPECT_EQ(german.word(), "stiefel");
    EXPECT_EQ(german.mask(), "");
    // The samples keep their own letter case: this word is in capitals while the German one is in
    // lower case.
    EXPECT_EQ(words.at(SystemLanguageOrvanta::Turkish).word(), "KANYON");
    EXPECT_EQ(words.at(SystemLanguageOrvanta::Russian).question(), "Раздел книги");
}

TEST(ChangeFontHelper, ALanguageWithoutASampleGetsTheEnglishOne) {
    // The missing entry is confirmed first, so the next line really exercises the fallback; Polish
    // then shows that a language with a sample gets its own.
    EXPECT_FALSE(ChangeFontHelper::WORDS_BY_LANGUAGE().contains(SystemLanguageOrvanta::Swedish));
    EXPECT_EQ(ChangeFontHelper::GetWordByLanguage(SystemLanguageOrvanta::Swedish).word(), "golfer");
    EXPECT_EQ(ChangeFontHelper::GetWordByLanguage(SystemLanguageOrvanta::Polish).word(), "rozarium");
}

// The key and the timestamp both exceed 2147483647, so they come through whole only in 64-bit
// members. The unknown member "extra" is ignored and raises no error.
TEST(ReactThemeLevel, ReadsTheDocumentKeys) {
    const auto level = engine::json::FromJson<ReactThemeLevel>(R"({
        "key": 8800000001, "prior": 3, "phrase": "Fact text", "solution": "SUN",
        "words": [{"question": "Star", "word": "sun", "mask": "*=<"}, {"question": "Not off", "word": "on"}],
        "lastupdate": 1700000000123, "hasFact_img": true, "hasFact_tab_img": true, "extra": 1
    })");
    EXPECT_EQ(level.Key, 8800000001);
    EXPECT_EQ(level.Prior, 3);
    EXPECT_EQ(level.Phrase, "Fact text");
    EXPECT_EQ(level.Solution, "SUN");
    // ASSERT stops the test here on a wrong count, because the lines below index both words.
    ASSERT_EQ(level.Words.size(), 2u);
    // Comparing an optional with a text also fails when the optional is absent, so presence needs
    // no separate check.
    EXPECT_EQ(level.Words[0].Mask, "*=<");
    EXPECT_EQ(level.Words[1].Question, "Not off");
    EXPECT_EQ(level.Words[1].Mask, std::nullopt);
    EXPECT_EQ(level.LastUpdate, 1700000000123);
    EXPECT_TRUE(level.HasFactImg);
    EXPECT_TRUE(level.HasFactTabImg);
}

TEST(ReactThemeLevel, MissingKeysKeepTheDefaultsAndANullMaskIsAbsent) {
    const auto level = engine::json::FromJson<ReactThemeLevel>(R"({"key": 5})");
    EXPECT_EQ(level.Key, 5);
    EXPECT_EQ(level.Phrase, "");
    EXPECT_TRUE(level.Words.empty());
    EXPECT_FALSE(level.HasFactImg);
    EXPECT_EQ(engine::json::FromJson<ReactThemeWord>(R"({"mask": null})").Mask, std::nullopt);

    // A present value of the wrong kind throws; only a missing one falls back to the default.
    EXPECT_THROW(engine::json::FromJson<ReactThemeLevel>(R"({"key": "five"})"), engine::json::JsonError);
}

TEST(ReactThemeLevel, WritesUnderTheSameKeys) {
    ReactThemeLevel level;
    level.Key = 9;
    // The first word has a mask and the second has none, which covers both branches of the
    // optional text.
    level.Words = {{"Star", "sun", "*"}, {"Not off", "on", std::nullopt}};
    level.HasFactTabImg = true;
    const std::string text = engine::json::ToJson(level);
    EXPECT_NE(text.find(R"("hasFact_tab_img":true)"), std::string::npos);
    // An absent mask is written as null, not left out. The search text has no space after the
    // colon, so it relies on compact output.
    EXPECT_NE(text.find(R"("mask":null)"), std::string::npos);

    const auto back = engine::json::FromJson<ReactThemeLevel>(text);
    EXPECT_EQ(back.Key, 9);
    EXPECT_EQ(back.Words[0].Mask, "*");
    EXPECT_EQ(back.Words[1].Mask, std::nullopt);
    EXPECT_TRUE(back.HasFactTabImg);
}

TEST(NotificationInfo, TextFormIsTheNotificationsOwn) {
    struct Notification {
        std::string ToString() const { return "[Notification] Fire time : 2024:03:10 09:00"; }
    };
    Client::Scripts::Data::Notifications::NotificationInfo<Notification> info;
    // Setting the id does not alter the text: the result below is exactly what the notification's
    // own ToString returns.
    info.NotificationId = Client::Scripts::Data::Notifications::NotificationId::Helper;
    EXPECT_EQ(info.ToString(), "[Notification] Fire time : 2024:03:10 09:00");
}

TEST(LeaderboardPlayerData, StartsEmpty) {
    const pb::LeaderboardPlayerData row;
    EXPECT_EQ(row.Place, 0);
    EXPECT_FALSE(row.IsBot);
    EXPECT_EQ(row.PlayerShortClassIcon.Icon, "");
}

}  // namespace
