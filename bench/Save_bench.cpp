#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "Saves.pb.h"
#include "data/providers/FileProvider.h"
#include "engine/io/AtomicReplace.h"
#include "engine/loop/App.h"

namespace {

namespace pb = com::orvanta::quintavo;

// A large saved progress: the meta of 5000 progress records.
std::string LargeProgress() {
    pb::ProgressList list;
    for (int i = 0; i < 5000; ++i) {
        pb::ProgressMeta& meta = (*list.mutable_progresses())[i];
        meta.set_version(3);
        meta.set_state(1);
        meta.mutable_lastupdate()->set_seconds(1'710'028'800 + i);
        meta.set_timespent(95 + i);
        meta.set_trycount(i % 7);
        meta.set_restartreason("restart reason " + std::to_string(i % 13));
    }
    return list.SerializeAsString();
}

// On the disk the build lives on: a memory file system would make every flush free.
std::filesystem::path SaveFolder() {
    std::filesystem::path folder = std::filesystem::current_path() / "bench-saves";
    std::filesystem::create_directories(folder);
    return folder;
}

// The least a durable save costs: the bytes written over the file and flushed once.
void RawWriteWithOneFsync(benchmark::State& state) {
    const std::string bytes = LargeProgress();
    const std::string path = (SaveFolder() / "raw.bin").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            state.SkipWithError("raw write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(RawWriteWithOneFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// The safe routine on the same bytes: the raw cost plus the rename and the folder flush.
void ReplaceAtomicallyOfTheSameBytes(benchmark::State& state) {
    const std::string bytes = LargeProgress();
    const std::filesystem::path path = SaveFolder() / "replaced.bin";
    for (auto _ : state)
        engine::io::ReplaceAtomically(path, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReplaceAtomicallyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the game pays for a progress save until it is durable: encoding on the calling thread, then on a
// worker the ".tmp" twin and the target, replaced safely from one synced write with one folder flush (against
// RawSerialise plus ReplaceAtomicallyOfTheSameBytes). The frames in between block on the worker's answer.
void FileProviderProtobufSave(benchmark::State& state) {
    pb::ProgressList list;
    list.ParseFromString(LargeProgress());
    const std::string path = (SaveFolder() / "progress.bin").string();
    engine::App app;
    Orvanta::Core::DataManager::Provider::FileProvider files;
    for (auto _ : state) {
        std::optional<bool> saved;
        files.SaveProtobufAsync(list, path, [&saved](bool result) { saved = result; });
        while (!saved) {
            app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
            app.Step(1.0f / 60.0f);
        }
        if (!*saved)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(FileProviderProtobufSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding alone, the floor of a save's cost on the thread that asks for it.
void RawSerialise(benchmark::State& state) {
    pb::ProgressList list;
    list.ParseFromString(LargeProgress());
    for (auto _ : state)
        benchmark::DoNotOptimize(list.SerializeAsString());
}
BENCHMARK(RawSerialise)->Unit(benchmark::kMillisecond);

}  // namespace
