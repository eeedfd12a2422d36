// Saves the values first, first + 1, ... to <folder>/value through one save form of the file provider, for
// ever, and writes each number to standard output once its save has reported success. The kill test runs it
// and kills it. Usage: quintavo_save_loop <form> <folder> <first>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "data/savekill/SaveForms.h"
#include "engine/io/Paths.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quintavo_save_loop <form> <folder> <first>\n");
        return 2;
    }
    try {
        engine::AppOptions options;
        options.dataFolder = argv[2];
        engine::App app(options);
        Orvanta::Core::DataManager::Provider::FileProvider files;
        std::string path = engine::io::PathJoin(argv[2], "value");
        for (int n = std::stoi(argv[3]);; ++n) {
            if (!Orvanta::Core::DataManager::SaveKill::Save(app, files, argv[1], path, n)) {
                std::fprintf(stderr, "save %d failed\n", n);
                return 1;
            }
            std::string line = std::to_string(n) + "\n";
            if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quintavo_save_loop: %s\n", error.what());
        return 1;
    }
}
