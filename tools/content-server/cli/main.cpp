// quintavo-content-server: serves a compiled content tree on loopback for the game and its tests.
#include <signal.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tools/content-server/ContentServer.h"
#include "tools/content/ContentPassphrase.h"

namespace {

using namespace Quintavo::Content;
namespace fs = std::filesystem;

// Printed for --help and after a bad argument. The options are read by hand in main, so a new one
// has to be added in both places.
const char* const Usage =
    "Usage: quintavo-content-server --root DIR [--port N] [--port-file FILE] [--resources DIR]\n"
    "         [--delay MS] [--fail STATUS] [--truncate] [--drop] [--wrong-passphrase] [--garbage]\n"
    "         [--redirect-loop] [--oversize BYTES] [--only TEXT] [--times N]\n"
    "  --root DIR          the tree written by quintavo-content --out DIR\n"
    "  --port N            the loopback port (default: a free one, printed and written to --port-file)\n"
    "  --resources DIR     where ContentCryptoConfig.asset is looked for (default: resources)\n"
    "  --delay MS          wait before each answer\n"
    "  --fail STATUS       answer with this status instead of the document\n"
    "  --truncate          send half of each body, then close the connection\n"
    "  --drop              close the connection before any body\n"
    "  --wrong-passphrase  encrypt documents with another pass phrase\n"
    "  --garbage           answer random bytes\n"
    "  --redirect-loop     answer with a redirect to the same path\n"
    "  --oversize BYTES    answer a body of that many bytes\n"
    "  --only TEXT         misbehave only on paths that contain TEXT\n"
    "  --times N           misbehave on the first N such requests only, then serve plainly\n";

// Takes the whole text as a number from 0 up to the largest int. "12x" stops before the end, "-1"
// is below zero and a number too large sets the error code, so each of them throws, as does an
// empty text.
int Number(const std::string& option, const std::string& text) {
    int value = 0;
    auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || stop != text.data() + text.size() || value < 0)
        throw std::invalid_argument(option + " expects a whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    ContentServerOptions options;
    fs::path resources = "resources";
    std::string portFile;
    // Errors in the arguments end up in one catch, which prints the usage and returns 2. Failures
    // of the server itself return 1 further down.
    try {
        for (int i = 1; i < argc; ++i) {
            std::string argument = argv[i];
            // Takes the next argument and moves the loop's index past it, so that "--port 8080" is
            // not followed by an attempt to read "8080" as an option. It should be called once for
            // each option.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw std::invalid_argument(argument + " expects a value");
                return argv[++i];
            };
            if (argument == "--root")
                options.root = value();
            else if (argument == "--port")
                options.port = Number(argument, value());
            else if (argument == "--port-file")
                portFile = value();
            else if (argument == "--resources")
                resources = value();
            else if (argument == "--delay")
                options.misbehaviour.delay = std::chrono::milliseconds(Number(argument, value()));
            else if (argument == "--fail")
                options.misbehaviour.failStatus = Number(argument, value());
            else if (argument == "--truncate")
                options.misbehaviour.truncate = true;
            else if (argument == "--drop")
                options.misbehaviour.drop = true;
            else if (argument == "--wrong-passphrase")
                options.misbehaviour.wrongPassphrase = true;
            else if (argument == "--garbage")
                options.misbehaviour.garbage = true;
            else if (argument == "--redirect-loop")
                options.misbehaviour.redirectLoop = true;
            else if (argument == "--oversize")
                options.misbehaviour.oversize = static_cast<std::uint64_t>(Number(argument, value()));
            else if (argument == "--only")
                options.misbehaviour.onlyPaths = value();
            else if (argument == "--times")
                options.misbehaviour.times = Number(argument, value());
            else if (argument == "--help") {
                std::cout << Usage;
                return 0;
            } else
                throw std::invalid_argument("unknown argument " + argument);
        }
        // Checked after the loop, so --root may stand anywhere among the options. The folder only
        // has to exist; its content is not looked at here.
        if (options.root.empty() || !fs::is_directory(options.root))
            throw std::invalid_argument("--root must name a compiled content folder");
    } catch (const std::exception& failure) {
        std::cerr << "quintavo-content-server: " << failure.what() << "\n" << Usage;
        return 2;
    }

    // The pass phrase matters only to --wrong-passphrase, which must know what the right one is.
    Quintavo::Content::ConfigureContentPassphrase(resources);

    // SIGINT and SIGTERM stop the server; a thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server is created, because new threads inherit the mask. With the signals
    // open in any thread, their default action would end the process there instead of waiting for
    // sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        // Throws when the port cannot be bound. Once it returns the server is listening, so the
        // address printed next can be used at once.
        ContentServer server(options);
        std::cout << "[content-server] serving " << options.root.string() << " at " << server.BaseUrl() << std::endl;
        // Written only after the server is up, so a script that finds the port in the file can
        // connect. With no --port this is the port the system picked.
        if (!portFile.empty())
            std::ofstream(portFile) << server.Port() << "\n";
        // Turns a signal into an ordinary call to Stop, outside any signal handler, where locking
        // a mutex and notifying are allowed. The signal set is captured by copy, since sigwait
        // needs it for as long as the thread waits.
        std::thread([&server, stopSignals] {
            int received = 0;
            sigwait(&stopSignals, &received);
            server.Stop();
        }).detach();
        // Holds the main thread until listening ends; after a signal, Stop lets it go on to the
        // last message and a return of 0.
        server.Wait();
        std::cout << "[content-server] stopped" << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "quintavo-content-server: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
