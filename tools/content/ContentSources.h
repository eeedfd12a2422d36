#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DailyGoals.pb.h"

namespace Quintavo::Content {

// Where a piece of content was written: a source file and line.
struct SourcePlace {
    std::string file;
    int line = 0;
};

struct ClueSource {
    SourcePlace place;
    std::string word;
    std::string question;
    std::string mask;  // empty: no cell locked
};

struct LevelSource {
    SourcePlace place;
    std::int64_t key = 0;
    std::string fact;      // the text shown with the level; holds the solution
    std::string solution;  // the phrase the board spells
    std::vector<ClueSource> clues;
};

struct ThemeSource {
    SourcePlace place;
    std::int64_t key = 0;
    std::string name;
    std::int32_t prior = 0;
    bool looped = false;
    std::string picture;  // name of an SVG in the pictures folder
    std::int64_t updatedMs = 0;
    std::vector<LevelSource> levels;
};

struct DaySource {
    SourcePlace place;
    std::chrono::year_month_day date;
    std::vector<LevelSource> levels;
};

// The daily puzzles of a language: days written out, a pool of levels, and the window of days to publish.
// Without the rotation rule every day of the window needs its own entry; with it, a day without one takes
// the pool's levels in turn.
struct DailySource {
    SourcePlace place;
    std::string name;
    int daysBefore = 30;
    int daysAfter = 30;
    SourcePlace windowPlace;
    bool rotate = false;
    std::int64_t updatedMs = 0;
    std::vector<LevelSource> pool;
    std::vector<DaySource> days;
};

struct QuestionSource {
    SourcePlace place;
    std::int64_t key = 0;
    std::string question;
    std::vector<std::string> answers;
    int rightAnswer = -1;
};

struct QuizSource {
    SourcePlace place;
    std::int64_t key = 0;
    std::int32_t themeIndex = 0;
    std::int64_t updatedMs = 0;
    std::vector<QuestionSource> questions;
};

// One language's content and the groups it is published under.
struct LanguageSource {
    SourcePlace place;
    std::string folder;        // "en"
    std::string code;          // "en"
    std::string themeGroup;
    std::string dailyGroup;
    std::string quizGroup;
    std::string goalsGroup;
    std::vector<ThemeSource> themes;
    DailySource daily;
    std::vector<QuizSource> quizzes;
    std::optional<LevelSource> tutorial;
};

struct PictureSource {
    std::string name;  // file stem
    std::string path;  // full path of the SVG
    std::int64_t modifiedMs = 0;
};

struct ContentSources {
    std::vector<LanguageSource> languages;
    com::orvanta::quintavo::DailyGoalsConfig goals;
    SourcePlace goalsPlace;
    std::int64_t goalsUpdatedMs = 0;
    std::vector<std::string> servers;  // the host list; "{self}": the address the tree is served from
    SourcePlace serversPlace;
    std::int64_t serversUpdatedMs = 0;
    std::vector<PictureSource> pictures;
};

}  // namespace Quintavo::Content
