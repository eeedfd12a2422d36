// The preferences file: whatever prefs.json holds, the store opens, keeps what reads, and saves a file that
// the next store reads whole, with the entry set before the save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quintavo-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = Folder();
    engine::ScopedLogCapture quiet;
    engine::io::DeleteFolder(folder);
    engine::io::CreateFolder(folder);
    engine::io::WriteAllBytes(folder / engine::PrefsStore::kFileName, {data, size});

    engine::PrefsStore store(folder);
    store.SetInt("fuzz", 1);
    store.Save();
    std::size_t errors = quiet->Count(engine::LogLevel::Error);
    engine::PrefsStore reopened(folder);
    if (reopened.GetInt("fuzz") != 1 || quiet->Count(engine::LogLevel::Error) != errors)
        __builtin_trap();
    return 0;
}
