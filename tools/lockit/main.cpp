// quintavo_lockit SOURCES TABLES: compiles every table source "<code>.json" in SOURCES into the table
// "lockit_<code>.bin" in TABLES. Every source is compiled before anything is written, so a refused source
// leaves every table as it was.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/AtomicReplace.h"
#include "engine/io/Files.h"
#include "tools/lockit/LockitCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quintavo_lockit SOURCES TABLES\n"
                     "Compiles each <code>.json in SOURCES into TABLES/lockit_<code>.bin.\n";
        // Exit code 2 marks wrong arguments; a refused source or any other caught failure gives 1.
        return 2;
    }
    const std::filesystem::path sources = argv[1];
    const std::filesystem::path tables = argv[2];
    // Pairs of target path and finished bytes, held in memory until all sources have been read.
    std::vector<std::pair<std::filesystem::path, std::string>> compiled;
    bool refused = false;
    try {
        for (const std::string& file : engine::io::ListFiles(sources)) {
            const std::filesystem::path source = file;
            // Files with another extension may lie in the folder and are passed over.
            if (source.extension() != ".json")
                continue;
            try {
                std::string text = engine::io::ReadAllText(source);
                auto table = Tools::Lockit::CompileLockitSource(text, source.string());
                // The code is the file name without its extension: "tr.json" becomes
                // "lockit_tr.bin".
                compiled.emplace_back(tables / ("lockit_" + source.stem().string() + ".bin"),
                                      Tools::Lockit::SerializeLockit(table));
            } catch (const Tools::Lockit::LockitSourceError& error) {
                // A refused source does not stop the loop, so one run reports the bad sources
                // together. Other exceptions, such as a failed read, go to the outer handler and
                // end the run there.
                std::cerr << "quintavo_lockit: " << error.what() << "\n";
                refused = true;
            }
        }
        // This check must stay before the folder is created and the first table replaced.
        if (refused) {
            std::cerr << "quintavo_lockit: nothing written\n";
            return 1;
        }
        engine::io::CreateFolder(tables);
        for (const auto& [table, bytes] : compiled)
            engine::io::ReplaceAtomically(table, bytes);
    } catch (const std::exception& error) {
        std::cerr << "quintavo_lockit: " << error.what() << "\n";
        return 1;
    }
    std::cout << "quintavo_lockit: " << compiled.size() << " tables written to " << tables.string() << "\n";
    return 0;
}
