/*
 * Builds a ContentSources from a folder of statement files. SourceFile splits a file into
 * statements, and a loop for each kind of file picks the action by keyword, with the level
 * statements shared between themes, dailies and the tutorial. Statements are order-dependent: a
 * clue, mask or answer belongs to the last level, clue or question begun before it. Parse reads
 * goals and servers first, then pictures, then the languages, and the first fault ends the whole
 * run with an exception. Modification times serve as update stamps where a file gives none.
 */
#include "tools/content/ContentParser.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "tools/content/SourceFile.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;
using com::orvanta::quintavo::GoalType;

namespace {

SourcePlace PlaceOf(const SourceFile& file, const Statement& statement) {
    return SourcePlace{file.Name(), statement.line};
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Accepts the text only when all of it is one int. "12" gives 12, while an empty text, "12a", "+5"
// or a number too large for int gives nothing.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "YYYY-MM-DD".
std::optional<std::chrono::year_month_day> ParseDay(std::string_view text) {
    // The fixed length and dash positions force zero padding, so "2026-1-5" is refused before its
    // numbers are read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto year = ParseNumber(text.substr(0, 4));
    auto month = ParseNumber(text.substr(5, 2));
    auto day = ParseNumber(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    // The numbers alone do not make a date: 2026-02-30 gets this far and is refused here because
    // February has no such day.
    if (!date.ok())
        return std::nullopt;
    return date;
}

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SSZ", in UTC, as milliseconds since 1970.
std::int64_t ParseStamp(const SourceFile& file, const Statement& statement) {
    const std::string& text = statement.value;
    // Both accepted forms begin with the same ten characters, so the day is read once and the
    // total length then decides which form it is. A shorter text fails the length check in
    // ParseDay.
    auto day = ParseDay(std::string_view(text).substr(0, std::min<size_t>(10, text.size())));
    std::chrono::sys_seconds time;
    if (day && text.size() == 10) {
        time = std::chrono::sys_days(*day);
    } else if (day && text.size() == 20 && text[10] == 'T' && text[13] == ':' && text[16] == ':' && text[19] == 'Z') {
        auto hours = ParseNumber(std::string_view(text).substr(11, 2));
        auto minutes = ParseNumber(std::string_view(text).substr(14, 2));
        auto seconds = ParseNumber(std::string_view(text).substr(17, 2));
        // Hours, minutes and seconds stop at 23, 59 and 59, so neither 24:00:00 nor a leap second
        // is accepted. The lines below read these values, so they rely on Expected throwing.
        if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59)
            file.Expected(statement, "a time YYYY-MM-DDTHH:MM:SSZ");
        time = std::chrono::sys_days(*day) + std::chrono::hours(*hours) + std::chrono::minutes(*minutes) +
               std::chrono::seconds(*seconds);
    } else {
        file.Expected(statement, "a date YYYY-MM-DD or a time YYYY-MM-DDTHH:MM:SSZ");
    }
    // A date alone means midnight UTC. For example, 2026-01-05 is day 20458 since 1970, and 20458
    // times 86400000 gives 1767571200000.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// The statements that make up a level; true when the statement was one of them. A level starts with "level".
bool ParseLevelStatement(const SourceFile& file, const Statement& statement, LevelSource* level) {
    // The keyword is tested before the level pointer, so an unknown word is left for the caller to
    // report with its own list of keywords, even when no level has begun. A null level means that
    // none has begun.
    const std::string& keyword = statement.keyword;
    if (keyword != "fact" && keyword != "solution" && keyword != "clue" && keyword != "mask")
        return false;
    if (!level)
        file.Fail(statement.line, "\"" + keyword + "\" outside a level: expected \"level KEY\" first");
    if (keyword == "fact") {
        // A repeated fact or solution replaces the earlier one, while each clue statement adds
        // another clue.
        level->fact = file.Text(statement);
    } else if (keyword == "solution") {
        level->solution = file.Text(statement);
    } else if (keyword == "clue") {
        // Splits at the first " = ", so a later one stays in the clue's text. In "FIRE = flames"
        // it is found at 4: the word is the first four characters and the text starts at 7. A
        // match at 0 would leave the word empty, and nothing after the separator would leave the
        // text empty, so both are refused.
        size_t equals = statement.value.find(" = ");
        if (equals == std::string::npos || equals == 0 || equals + 3 >= statement.value.size())
            file.Expected(statement, "WORD = clue text");
        level->clues.push_back(ClueSource{PlaceOf(file, statement), statement.value.substr(0, equals),
                                          statement.value.substr(equals + 3), {}});
    } else {
        if (level->clues.empty())
            file.Fail(statement.line, "\"mask\" before any clue: expected \"clue WORD = text\" first");
        // The mask goes to the latest clue, so it must follow its own clue and come before the
        // next one. Without a mask statement a clue's mask stays empty.
        level->clues.back().mask = file.Text(statement);
    }
    return true;
}

// Only the place and key are known yet; the statements that follow fill in the rest. A level that
// gets no further statements is kept as it is, with no solution and no clues.
LevelSource StartLevel(const SourceFile& file, const Statement& statement) {
    return LevelSource{PlaceOf(file, statement), file.Integer(statement), {}, {}, {}};
}

[[noreturn]] void Unknown(const SourceFile& file, const Statement& statement, const std::string& expected) {
    file.Fail(statement.line, "unknown statement \"" + statement.keyword + "\": expected " + expected);
}

bool IsSource(const fs::path& path) {
    return fs::is_regular_file(path) && path.extension() == ".txt";
}

// A missing folder gives an empty list, which makes the themes and pictures folders optional. The
// filter is a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<fs::path> SortedFiles(const fs::path& folder, bool (*keep)(const fs::path&)) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (keep(entry.path()))
                files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting makes the result the same on each run.
    // The order is that of text, not numbers: "10-x.txt" comes before "2-x.txt", so numbered names
    // need leading zeros.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Display(const std::string& displayName, const fs::path& root, const fs::path& file) {
    // The generic form uses forward slashes on every platform, so messages read the same
    // everywhere.
    return (fs::path(displayName) / fs::relative(file, root)).generic_string();
}

// Reads one language folder. Only language.txt is required; themes, daily, quizzes and tutorial
// stay empty when their file or folder is absent. Names in errors are relative to the content
// root, not to the language folder, which is why both paths are passed in.
LanguageSource ParseLanguage(const fs::path& root, const fs::path& folder, const std::string& displayName) {
    fs::path languageFile = folder / "language.txt";
    SourceFile file(languageFile, Display(displayName, root, languageFile));
    LanguageSource language;
    language.folder = folder.filename().string();
    language.place = SourcePlace{file.Name(), 0};
    // The two arrays run in parallel: the index of a keyword picks the field it fills, so "daily"
    // at index 2 sets dailyGroup. An entry added, removed or moved in one needs the same change in
    // the other.
    std::string* targets[] = {&language.code, &language.themeGroup, &language.dailyGroup, &language.quizGroup,
                              &language.goalsGroup};
    const char* keywords[] = {"code", "themes", "daily", "quizzes", "goals"};
    for (const Statement& statement : file.Statements()) {
        auto found = std::find(std::begin(keywords), std::end(keywords), statement.keyword);
        if (found == std::end(keywords))
            Unknown(file, statement, "code, themes, daily, quizzes or goals");
        *targets[found - std::begin(keywords)] = file.Text(statement);
    }
    // Checked after the loop, so the five statements may come in any order. An empty field counts
    // as a missing statement, and the first one found is reported against the whole file.
    for (size_t i = 0; i < std::size(keywords); ++i)
        if (targets[i]->empty())
            file.Fail(0, std::string("expected a \"") + keywords[i] + "\" statement");

    for (const fs::path& theme : SortedFiles(folder / "themes", IsSource))
        language.themes.push_back(ContentParser::ParseTheme(theme, Display(displayName, root, theme)));
    fs::path daily = folder / "daily.txt";
    if (fs::exists(daily))
        language.daily = ContentParser::ParseDaily(daily, Display(displayName, root, daily));
    fs::path quizzes = folder / "quizzes.txt";
    if (fs::exists(quizzes))
        language.quizzes = ContentParser::ParseQuizzes(quizzes, Display(displayName, root, quizzes));
    fs::path tutorialPath = folder / "tutorial.txt";
    if (fs::exists(tutorialPath)) {
        SourceFile tutorial(tutorialPath, Display(displayName, root, tutorialPath));
        for (const Statement& statement : tutorial.Statements()) {
            // The tutorial shares the level statements with themes, but a second "level" is an
            // error here instead of the start of another one.
            if (statement.keyword == "level") {
                if (language.tutorial)
                    tutorial.Fail(statement.line, "a second level: the tutorial is one level");
                language.tutorial = StartLevel(tutorial, statement);
            } else if (!ParseLevelStatement(tutorial, statement, language.tutorial ? &*language.tutorial : nullptr)) {
                Unknown(tutorial, statement, "level, fact, solution, clue or mask");
            }
        }
    }
    return language;
}

}  // namespace

// Reads one theme a file. The "theme" statement must come first, and the others may follow in any
// order, apart from those that belong to a level or clue already begun.
ThemeSource ContentParser::ParseTheme(const fs::path& path, const std::string& displayName) {
    SourceFile file(path, displayName);
    ThemeSource theme;
    theme.place = SourcePlace{file.Name(), 0};
    // The file's modification time is the default, which an "updated" statement replaces. Without
    // that statement, saving the file again is enough to give the theme a new stamp.
    theme.updatedMs = file.ModifiedMs();
    bool started = false;
    for (const Statement& statement : file.Statements()) {
        if (!started && statement.keyword != "theme")
            file.Fail(statement.line, "expected \"theme KEY\" first");
        if (statement.keyword == "theme") {
            if (started)
                file.Fail(statement.line, "a second \"theme\": one theme a file");
            started = true;
            // The place names the file as a whole until the "theme" line is known, so later errors
            // about the theme can point at that line.
            theme.place.line = statement.line;
            theme.key = file.Integer(statement);
        } else if (statement.keyword == "name") {
            theme.name = file.Text(statement);
        } else if (statement.keyword == "prior") {
            theme.prior = static_cast<std::int32_t>(file.Integer(statement));
        } else if (statement.keyword == "picture") {
            theme.picture = file.Text(statement);
        } else if (statement.keyword == "looped") {
            theme.looped = true;
        } else if (statement.keyword == "updated") {
            theme.updatedMs = ParseStamp(file, statement);
        } else if (statement.keyword == "level") {
            theme.levels.push_back(StartLevel(file, statement));
        } else if (!ParseLevelStatement(file, statement, theme.levels.empty() ? nullptr : &theme.levels.back())) {
            Unknown(file, statement, "name, prior, picture, looped, updated, level, fact, solution, clue or mask");
        }
    }
    // Reached only when the file holds no statements, since any other first statement has already
    // failed in the loop.
    if (!started)
        file.Fail(0, "expected \"theme KEY\"");
    return theme;
}

// Reads the daily levels, either as a shared pool or under fixed dates, along with the window of
// days and the rotation rule.
DailySource ContentParser::ParseDaily(const fs::path& path, const std::string& displayName) {
    SourceFile file(path, displayName);
    DailySource daily;
    daily.place = SourcePlace{file.Name(), 0};
    daily.windowPlace = daily.place;
    daily.updatedMs = file.ModifiedMs();
    for (const Statement& statement : file.Statements()) {
        // Levels go to the pool until the first "day" and to the latest day after that, so pool
        // levels must come before all days. The reference is chosen again for each statement
        // because adding a day can move the others. Straight after a "day" the chosen list is
        // empty, so a clue there is refused and not added to the previous day's level.
        std::vector<LevelSource>& levels = daily.days.empty() ? daily.pool : daily.days.back().levels;
        if (statement.keyword == "name") {
            daily.name = file.Text(statement);
        } else if (statement.keyword == "window") {
            auto parts = Words(statement.value);
            // Both counts must be present and not negative: "3 7" means 3 days before and 7 after,
            // and "0 0" is allowed, while "3" and "3 -1" are refused.
            auto before = parts.size() == 2 ? ParseNumber(parts[0]) : std::nullopt;
            auto after = parts.size() == 2 ? ParseNumber(parts[1]) : std::nullopt;
            if (!before || !after || *before < 0 || *after < 0)
                file.Expected(statement, "two counts of days, before and after today");
            daily.daysBefore = *before;
            daily.daysAfter = *after;
            daily.windowPlace = PlaceOf(file, statement);
        } else if (statement.keyword == "rule") {
            // "rotate" is the one rule accepted, so any other word is an error and is not ignored.
            if (statement.value != "rotate")
                file.Expected(statement, "the rule \"rotate\"");
            daily.rotate = true;
        } else if (statement.keyword == "updated") {
            daily.updatedMs = ParseStamp(file, statement);
        } else if (statement.keyword == "day") {
            auto date = ParseDay(statement.value);
            if (!date)
                file.Expected(statement, "a date YYYY-MM-DD");
            // Dates are kept in the order written; neither a repeated date nor one out of order is
            // refused here.
            daily.days.push_back(DaySource{PlaceOf(file, statement), *date, {}});
        } else if (statement.keyword == "level") {
            levels.push_back(StartLevel(file, statement));
        } else if (!ParseLevelStatement(file, statement, levels.empty() ? nullptr : &levels.back())) {
            Unknown(file, statement, "name, window, rule, updated, day, level, fact, solution, clue or mask");
        }
    }
    return daily;
}

// Reads any number of quizzes from one file. A "quiz" begins one, a "question" begins a question
// in it, and the answers that follow go to that question.
std::vector<QuizSource> ContentParser::ParseQuizzes(const fs::path& path, const std::string& displayName) {
    SourceFile file(path, displayName);
    std::vector<QuizSource> quizzes;
    for (const Statement& statement : file.Statements()) {
        if (statement.keyword == "quiz") {
            // A new quiz starts with theme index 0 and the file's modification time, so quizzes
            // without an "updated" statement share one stamp.
            quizzes.push_back(QuizSource{PlaceOf(file, statement), file.Integer(statement), 0, file.ModifiedMs(), {}});
            continue;
        }
        if (quizzes.empty())
            file.Fail(statement.line, "expected \"quiz KEY\" first");
        QuizSource& quiz = quizzes.back();
        if (statement.keyword == "theme-index") {
            quiz.themeIndex = static_cast<std::int32_t>(file.Integer(statement));
        } else if (statement.keyword == "updated") {
            quiz.updatedMs = ParseStamp(file, statement);
        } else if (statement.keyword == "question") {
            // Splits "501 What burns?" at the first space into key 501 and the text after it. The
            // key goes into a statement of its own with the same line and keyword, so that Integer
            // can read it and still name the right place if it is no number.
            size_t space = statement.value.find(' ');
            Statement key{statement.line, statement.keyword, statement.value.substr(0, space)};
            if (space == std::string::npos)
                file.Expected(statement, "KEY and the question's text");
            quiz.questions.push_back(
                QuestionSource{PlaceOf(file, statement), file.Integer(key), statement.value.substr(space + 1), {}, -1});
        } else if (statement.keyword == "answer" || statement.keyword == "right") {
            if (quiz.questions.empty())
                file.Fail(statement.line, "\"" + statement.keyword + "\" before any question");
            QuestionSource& question = quiz.questions.back();
            if (statement.keyword == "right") {
                // -1 stands for no right answer yet. Taking the number of answers before this one
                // is added gives its index: after one "answer", a "right" gets index 1. A question
                // that ends without a right answer keeps -1.
                if (question.rightAnswer >= 0)
                    file.Fail(statement.line, "a second right answer");
                question.rightAnswer = static_cast<int>(question.answers.size());
            }
            question.answers.push_back(file.Text(statement));
        } else {
            Unknown(file, statement, "quiz, theme-index, updated, question, answer or right");
        }
    }
    return quizzes;
}

// Adds to the caller's sources instead of returning a value: each "set" and "metric" appends a new
// message to the goals, while the day counts overwrite the earlier value.
void ContentParser::ParseGoals(const fs::path& path, const std::string& displayName, ContentSources& into) {
    SourceFile file(path, displayName);
    into.goalsPlace = SourcePlace{file.Name(), 0};
    into.goalsUpdatedMs = file.ModifiedMs();
    auto goalType = [&](const Statement& statement, const std::string& name) {
        GoalType type{};
        // Names must match those of the protobuf enum exactly, including case.
        if (!com::orvanta::quintavo::GoalType_Parse(name, &type))
            file.Fail(statement.line, "unknown goal type \"" + name + "\": expected one such as words_solved");
        return type;
    };
    for (const Statement& statement : file.Statements()) {
        if (statement.keyword == "days-to-increase") {
            into.goals.set_daystoincreaselevel(static_cast<std::int32_t>(file.Integer(statement)));
        } else if (statement.keyword == "days-to-reduce") {
            into.goals.set_daystoreducelevel(static_cast<std::int32_t>(file.Integer(statement)));
        } else if (statement.keyword == "no-session-days") {
            into.goals.set_nosessiondaystoreducelevel(static_cast<std::int32_t>(file.Integer(statement)));
        } else if (statement.keyword == "set") {
            auto* set = into.goals.add_goals();
            for (const std::string& name : Words(file.Text(statement)))
                set->add_gtypes(goalType(statement, name));
        } else if (statement.keyword == "metric") {
            auto parts = Words(file.Text(statement));
            auto* metric = into.goals.add_metrics();
            metric->set_type(goalType(statement, parts[0]));
            // The first word is the goal type and the rest are thresholds, so "words_solved 10 20"
            // adds 10 and 20. They keep their written order, and ascending order is not required
            // here.
            for (size_t i = 1; i < parts.size(); ++i) {
                auto threshold = ParseNumber(parts[i]);
                if (!threshold)
                    file.Expected(statement, "a goal type and whole-number thresholds");
                metric->add_thresholds(*threshold);
            }
        } else {
            Unknown(file, statement, "days-to-increase, days-to-reduce, no-session-days, set or metric");
        }
    }
}

ContentSources ContentParser::Parse(const fs::path& folder, const std::string& displayName) {
    // Checked first so that a wrong folder gives one clear message about the folder itself.
    if (!fs::is_directory(folder))
        throw ContentFailure(ContentError{displayName, 0, "is not a folder of content sources"});
    ContentSources sources;
    ParseGoals(folder / "goals.txt", Display(displayName, folder, folder / "goals.txt"), sources);

    fs::path serversPath = folder / "servers.txt";
    // Opened without an existence check, unlike the optional daily, quiz and tutorial files of a
    // language.
    SourceFile servers(serversPath, Display(displayName, folder, serversPath));
    sources.serversPlace = SourcePlace{servers.Name(), 0};
    sources.serversUpdatedMs = servers.ModifiedMs();
    for (const Statement& statement : servers.Statements()) {
        if (statement.keyword != "host")
            Unknown(servers, statement, "host");
        sources.servers.push_back(servers.Text(statement));
    }

    for (const fs::path& svg : SortedFiles(folder / "pictures", [](const fs::path& path) {
             return fs::is_regular_file(path) && path.extension() == ".svg";
         })) {
        SourceFile picture(svg, Display(displayName, folder, svg));  // checks that it reads as UTF-8 text
        // Keeps the file's path and its name without the extension, not its contents, so whatever
        // uses the picture has to read the file again.
        sources.pictures.push_back(PictureSource{svg.stem().string(), svg.string(), picture.ModifiedMs()});
    }

    // A language is a direct subfolder holding a language.txt, so "pictures" and other folders
    // without one are passed over. At least one language is required.
    for (const fs::path& language :
         SortedFiles(folder, [](const fs::path& path) { return fs::exists(path / "language.txt"); }))
        sources.languages.push_back(ParseLanguage(folder, language, displayName));
    if (sources.languages.empty())
        throw ContentFailure(ContentError{displayName, 0, "expected a language folder with a language.txt"});
    return sources;
}

}  // namespace Quintavo::Content
