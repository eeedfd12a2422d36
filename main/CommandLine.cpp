/*
 * Turns the program's arguments into a CommandLine value and checks the folders it names. Parse
 * walks the arguments once, and options that take a value consume the next argument by advancing
 * the shared index, directly or through FileAfter and FolderAfter. Malformed input ends parsing
 * with std::invalid_argument, whereas PrepareFolders, called on the filled value, reports trouble
 * with the file system as a returned message.
 */
#include "main/CommandLine.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

const char* CommandLine::Usage() {
    return "Usage: quintavo [--headless] [--frames N] [--data-dir DIR] [--legacy-dir DIR] [--resources DIR]\n"
           "  --headless       run without a window, on a fixed 60 frames-per-second clock\n"
           "  --frames N       stop after N frames\n"
           "  --data-dir DIR   keep saved data in DIR instead of the user's data folder\n"
           "  --legacy-dir DIR convert the previous edition's files folder DIR (default: the Android files "
           "folder)\n"
           "  --resources DIR  read the packaged resources from DIR instead of the repository's resources "
           "folder\n"
           "  --size WxH       the window's size in screen points (default 432x768), or the headless "
           "picture's in "
           "pixels (default 1080x1920)\n"
           "  --script FILE    play a script of taps, typing and checks (see the README)\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --audio          play sound in a headless run too\n"
           "  --remote-config FILE  the remote configuration's values for this run (a JSON object of "
           "texts)\n"
           "  --consent-region  the player is where consent to advertising is asked for\n"
           "  --deeplink URL   start the game with a link, as a tapped notification does\n"
           "  --mockup-ads     show the mock-up ad platform's placeholder ads\n";
}

const char* CommandLine::DefaultResourcesFolder() {
    // The build has to define this macro as a string literal.
    return QUINTAVO_RESOURCES_DIR;
}

namespace {

// The file that follows the option at i, which moves past it.
const std::string& FileAfter(const std::vector<std::string>& arguments, size_t& i) {
    // An empty name is refused because an empty string in CommandLine means that the option was
    // not given.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty())
        throw std::invalid_argument(arguments[i] + " needs a file");
    return arguments[++i];
}

// "WxH" with both sides positive.
std::pair<int, int> SizeOf(const std::string& value) {
    // For "540x960" the 'x' is at index 3, so the width is read from characters 0 to 2 and the
    // height from character 4 to the end.
    size_t x = value.find('x');
    int width = 0, height = 0;
    bool good = x != std::string::npos;
    if (good) {
        auto [endW, errorW] = std::from_chars(value.data(), value.data() + x, width);
        auto [endH, errorH] = std::from_chars(value.data() + x + 1, value.data() + value.size(), height);
        // Each number must fill its whole part: "10x" fails because the height has no digits, and
        // "10x20x30" because reading the height stops at the second 'x'. "0x10" parses but fails
        // the test for a positive width. Each side may be at most 16384.
        good = errorW == std::errc() && endW == value.data() + x && errorH == std::errc() &&
               endH == value.data() + value.size() && width > 0 && height > 0 && width <= 16384 &&
               height <= 16384;
    }
    if (!good)
        throw std::invalid_argument("--size needs WIDTHxHEIGHT in whole positive numbers, not '" + value +
                                    "'");
    return {width, height};
}

// The folder that follows the option at i, which moves past it.
const std::string& FolderAfter(const std::vector<std::string>& arguments, size_t& i) {
    if (i + 1 >= arguments.size() || arguments[i + 1].empty())
        throw std::invalid_argument(arguments[i] + " needs a folder");
    return arguments[++i];
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // The loop uses an index rather than a range because options with a value move it past that
    // value. A repeated option overwrites the earlier one, and --help does not stop the loop, so a
    // bad argument after it still throws.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--frames") {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument("--frames needs a number");
            const std::string& value = arguments[++i];
            int frames = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // std::from_chars takes no leading space or plus sign and reports a number too large
            // for int as an error. For "3x" it succeeds but stops before the 'x', which the
            // comparison with the end catches. Zero is accepted and differs from leaving the
            // option out, which keeps frames empty.
            if (error != std::errc() || end != value.data() + value.size() || frames < 0)
                throw std::invalid_argument("--frames needs a non-negative number, not '" + value + "'");
            line.frames = frames;
        } else if (argument == "--data-dir") {
            line.dataFolder = FolderAfter(arguments, i);
        } else if (argument == "--legacy-dir") {
            line.legacyFolder = FolderAfter(arguments, i);
        } else if (argument == "--resources") {
            line.resourcesFolder = FolderAfter(arguments, i);
        } else if (argument == "--size") {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument("--size needs WIDTHxHEIGHT");
            line.size = SizeOf(arguments[++i]);
        } else if (argument == "--script") {
            line.scriptFile = FileAfter(arguments, i);
        } else if (argument == "--screenshot") {
            line.screenshotFile = FileAfter(arguments, i);
        } else if (argument == "--remote-config") {
            line.remoteConfigFile = FileAfter(arguments, i);
        } else if (argument == "--consent-region") {
            line.consentRegion = true;
        } else if (argument == "--deeplink") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                throw std::invalid_argument("--deeplink needs a link");
            line.deeplink = arguments[++i];
        } else if (argument == "--mockup-ads") {
            line.mockupAds = true;
        } else if (argument == "--audio") {
            line.audio = true;
        } else {
            throw std::invalid_argument("unknown argument '" + argument + "'");
        }
    }
    return line;
}

std::optional<std::string> CommandLine::PrepareFolders() const {
    std::error_code error;
    // The error_code overload gives false instead of throwing, so a missing path, a plain file and
    // a failed lookup all end in the same message.
    if (!std::filesystem::is_directory(resourcesFolder, error))
        return "the resources folder '" + resourcesFolder + "' does not exist";
    if (dataFolder.empty())
        return std::nullopt;
    // The return value is false when the folder already exists, so success is judged by the error
    // code alone. Missing parent folders are created as well.
    std::filesystem::create_directories(dataFolder, error);
    if (error)
        return "the data folder '" + dataFolder + "' cannot be created: " + error.message();
    // A folder that already existed may still be closed to this user. Adding a file to a directory
    // takes both write and search permission, hence the two flags.
    if (::access(dataFolder.c_str(), W_OK | X_OK) != 0)
        return "the data folder '" + dataFolder +
               "' cannot be written: " + std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
}
