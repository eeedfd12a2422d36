// quintavo-content: validates the content sources and writes the content servers' document tree.
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentError.h"
#include "tools/content/ContentPassphrase.h"

namespace {

using namespace Quintavo::Content;
namespace fs = std::filesystem;

// Goes to standard output for --help and to standard error after a bad argument. A new option
// needs a line here as well as a branch in main's loop.
const char* const Usage =
    "Usage: quintavo-content --out DIR [--content DIR] [--resources DIR] [--no-packaged] [--today "
    "YYYY-MM-DD]\n"
    "                        [--base-url URL] [--max-loop N]\n"
    "  --out DIR        the document tree to write; replaced whole after a successful build\n"
    "  --base-url URL   the address the tree is served from, which \"{self}\" in the host list becomes\n"
    "                   (default: http://127.0.0.1:8080/)\n"
    "  --max-loop N     write the next-theme documents for loop indexes up to N (default: 100)\n"
    "  --content DIR    the sources (default: content)\n"
    "  --resources DIR  the packaged resources: the pass phrase comes from its ContentCryptoConfig.asset\n"
    "                   when there is one, and the packaged defaults are written into it (default: "
    "resources)\n"
    "  --no-packaged    leave the packaged resources as they are\n"
    "  --today DATE     the day the daily window is centred on (default: today, UTC)\n";

// Reads number, character, number, character, number from a stream. Missing zeros do no harm:
// "2026-1-5" gives the same day as "2026-01-05".
std::chrono::sys_days ParseToday(const std::string& text) {
    std::istringstream in(text);
    int year = 0;
    unsigned month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    in >> year >> dash1 >> month >> dash2 >> day;
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // The stream state catches missing parts, the two characters catch other separators such as
    // "2026/01/05", and ok() catches days the calendar lacks, such as 2026-02-30. The conversion
    // to sys_days on return relies on that last check.
    if (!in || dash1 != '-' || dash2 != '-' || !date.ok())
        throw std::invalid_argument("--today expects a date YYYY-MM-DD, not \"" + text + "\"");
    return date;
}

// An http or https address, ending in "/" so that the game's paths go below it.
std::string BaseUrl(std::string text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw std::invalid_argument("--base-url expects an http or https address, not \"" + text + "\"");
    // A slash is added only when there is none, so both spellings of an address give the same
    // base.
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

int MaxLoop(const std::string& text) {
    int value = 0;
    auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the stop position with the end refuses trailing text: "5x" parses as 5 but stops
    // before the "x". Both bounds are themselves allowed.
    if (failure != std::errc() || stop != text.data() + text.size() || value < -1 || value > 100000)
        throw std::invalid_argument("--max-loop expects a whole number from -1 to 100000, not \"" + text +
                                    "\"");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    CompileOptions options;
    // Rounds the clock down to midnight UTC. It is set before the arguments are read, so that
    // --today can override it.
    options.today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    fs::path resources = "resources";
    bool packaged = true;
    // Argument errors have their own try block: they end with the usage text and code 2, while a
    // failed build below ends with code 1.
    try {
        for (int i = 1; i < argc; ++i) {
            std::string argument = argv[i];
            // Takes the next argument as the option's value and moves the loop's own index past
            // it. For "--out tree" at i = 1 it returns argv[2] and leaves i at 2, so the loop goes
            // on at 3. It must be called once per option, or the following option would be
            // swallowed.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw std::invalid_argument(argument + " expects a value");
                return argv[++i];
            };
            // Options may come in any order, and one given twice keeps its last value.
            if (argument == "--out")
                options.outFolder = value();
            else if (argument == "--content")
                options.contentName = (options.contentFolder = value()).string();
            else if (argument == "--resources")
                resources = value();
            else if (argument == "--no-packaged")
                packaged = false;
            else if (argument == "--today")
                options.today = ParseToday(value());
            else if (argument == "--base-url")
                options.build.baseUrl = BaseUrl(value());
            else if (argument == "--max-loop")
                options.build.maxLoopIndex = MaxLoop(value());
            else if (argument == "--help") {
                // Returns from inside the loop, so --help works without --out; a bad argument
                // before it is still reported first.
                std::cout << Usage;
                return 0;
            } else
                throw std::invalid_argument("unknown argument " + argument);
        }
        // Can only be checked after the loop, as --out may be the last option.
        if (options.outFolder.empty())
            throw std::invalid_argument("--out is required");
    } catch (const std::exception& failure) {
        std::cerr << "quintavo-content: " << failure.what() << "\n" << Usage;
        return 2;
    }
    try {
        // Runs before the compiler so that the pass phrase setup is done when the build starts.
        ConfigureContentPassphrase(resources);
        // Set even with --no-packaged: that option only leaves resourcesFolder unset, while the
        // resources are still named for the cross-promotion samples.
        options.crossPromoResources = resources;
        if (packaged)
            options.resourcesFolder = resources;
        // A steady clock is used for the duration because the system clock can be adjusted during
        // the build.
        auto started = std::chrono::steady_clock::now();
        ContentCompiler::Compile(options);
        auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "Content compiled into " << options.outFolder.string() << " in " << elapsed << " s\n";
        return 0;
    } catch (const ContentFailure& failure) {
        // A content failure can carry several errors, and each gets a line of its own before the
        // count.
        for (const ContentError& error : failure.Errors())
            std::cerr << error.ToString() << "\n";
        std::cerr << "quintavo-content: " << failure.Errors().size() << " fault(s); nothing was written\n";
    } catch (const std::exception& failure) {
        std::cerr << "quintavo-content: " << failure.what() << "; nothing was written\n";
    }
    // Reached from both handlers, since a successful build has already returned 0.
    return 1;
}
