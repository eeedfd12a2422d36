/*
 * Writes a complete set of content sources into a temporary folder as soon as the object is
 * constructed. Each file goes through the same write method that tests call afterwards to replace
 * one file or add another. The group names and the main theme's path come from the class's
 * constants, so tests can refer to them without repeating the text.
 */
#include "tools/content/testing/ContentFolder.h"

#include <fstream>

namespace Quintavo::Content::testing {

namespace {

constexpr const char* Picture =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
    "<rect width=\"64\" height=\"64\" fill=\"#3a7\"/><circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"#fd5\"/></svg>\n";

}  // namespace

ContentFolder::ContentFolder() {
    Write("servers.txt", "host {self}\n");
    Write("goals.txt",
          "days-to-increase 3\ndays-to-reduce 2\nno-session-days 3\n"
          "set words_solved hints_used\nmetric words_solved 5 10 15\nmetric hints_used 1 2 3\n");
    // Themes name a picture without folder or extension: "picture hearth" goes with this file.
    Write("pictures/hearth.svg", Picture);
    Write("pictures/tutorial.svg", Picture);
    Write("en/language.txt", std::string("code en\nthemes ") + ThemeGroup + "\ndaily " + DailyGroup + "\nquizzes " +
                                 QuizGroup + "\ngoals " + GoalsGroup + "\n");
    // The mask has six marks, as many as BRIGHT has letters; keep them in step when changing the
    // clue.
    Write(ThemeFile,
          "theme 7001\nname By the hearth\nprior 1\npicture hearth\nupdated 2026-01-05\n\n"
          "level 700101\nfact They say a bright fire makes a warm home.\nsolution Bright fire\n"
          "clue FIRE = Flames on the hearth\nclue BRIGHT = Full of light\nmask ..*...\n\n"
          "level 700102\nfact Old wood burns best.\nsolution Old wood\nclue WOOD = Logs for the stove\n"
          "clue LOW = Not high\n");
    Write("en/themes/02-loop.txt",
          "theme 7002\nname Round again\nprior 50\nlooped\npicture hearth\nupdated 2026-01-05\n\n"
          "level 700201\nfact Ash is what fire leaves.\nsolution Ash\nclue ASH = Grey dust of a fire\n");
    // Four levels is exactly DailyCalendar::LevelsPerDay, the smallest pool the rotation accepts.
    // With a pool of 4 every rotated day starts at position 0 (day 3: 12 % 4 = 0), so all of them
    // play the same four levels in the same order.
    Write("en/daily.txt",
          "name Daily\nwindow 2 2\nrule rotate\nupdated 2026-01-05\n"
          "level 790001\nfact Sun and rain.\nsolution Sun\nclue SUN = Our star\n"
          "level 790002\nfact Moon and tide.\nsolution Moon\nclue MOON = It lights the night\n"
          "level 790003\nfact Wind and sail.\nsolution Wind\nclue WIND = Moving air\n"
          "level 790004\nfact Snow and ice.\nsolution Snow\nclue SNOW = White flakes\n");
    // The right answer stands second in one question and first in the other, so both orders are
    // covered.
    Write("en/quizzes.txt",
          "quiz 7101\nquestion 710101 How many legs has a cat?\nanswer Two\nright Four\n"
          "question 710102 What is ice?\nright Frozen water\nanswer Sand\n");
    // Each clue word can be spelled with letters of the solution, though none is a whole word of
    // it.
    Write("en/tutorial.txt",
          "level 700001\nfact Slow and steady.\nsolution Slow and steady\nclue LOW = Not high\nclue SAND = Grains\n"
          "clue TEA = A drink\nclue YET = So far\n");
}

void ContentFolder::Write(const std::string& relativePath, std::string_view text) const {
    std::filesystem::path file = Path() / relativePath;
    // Parents are created on demand, so a test can write into a folder that does not exist yet.
    std::filesystem::create_directories(file.parent_path());
    // Truncates, so a second write to the same path replaces the earlier text entirely.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace Quintavo::Content::testing
