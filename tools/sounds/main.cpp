// Writes the game's sound effects as WAV files into a folder, or with --check compares the files in a folder
// with what it would write (exit code 1 when one differs or is missing).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Synth.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: quintavo_sounds [--check] FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    int differing = 0;
    for (const auto& sound : Quintavo::Tools::Sounds::GameSounds()) {
        const auto path = folder / (sound.id + ".wav");
        if (check) {
            if (ReadFile(path) != sound.wav) {
                std::cerr << path.string() << " differs from what the synthesiser makes\n";
                ++differing;
            }
            continue;
        }
        std::filesystem::create_directories(folder);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(sound.wav.data()),
                  static_cast<std::streamsize>(sound.wav.size()));
        if (!out) {
            std::cerr << "cannot write " << path.string() << "\n";
            return 1;
        }
    }
    if (differing > 0) {
        std::cerr << "run: quintavo_sounds " << folder.string() << "\n";
        return 1;
    }
    return 0;
}
