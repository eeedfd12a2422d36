/*
 * Fills a large progress record and measures what saving it costs, through the progress service
 * and against two bare yardsticks. SaveTypedLetters brings up the data manager, the providers and
 * the service in that order, then in each iteration changes one letter, starts a save and steps
 * frames until its task completes. The two benchmarks built on it differ in whether the waits are
 * timed and in which clock is used. The raw ones work on the same kind of record without app or
 * service: one only encodes it, the other also writes it durably to disk.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/FinishTask.h"
#include "bench/LargeProgress.h"
#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "services/progress/ProgressDataService.h"

namespace pb = com::orvanta::quintavo;

namespace {

using Client::Scripts::DataManger::Services::ProgressDataService;
using Client::Scripts::DataManger::Services::UserDataService;

// A level being typed in: half its letters filled.
void FillLevel(pb::ThemeLevelProgressData& level) {
    // Takes indexes 0 to 19; SaveTypedLetters types into 20 to 39, so the two never overlap.
    for (int letter = 0; letter < 20; ++letter) {
        level.add_completedlettersindexes(letter);
        (*level.mutable_filledletters())[letter] = "A";
    }
    level.set_wasstarted(true);
}

}  // namespace

// Stays outside the unnamed namespace because the header offers it to other benchmarks. Give it an
// empty record: plain fields and map entries are overwritten, but the repeated ones (goals, bots,
// classes, themes, trophies) are appended to, so a second call would double them.
void FillLargeProgress(pb::ProgressData& progress) {
    progress.set_currentthemeindex(420);
    progress.set_totalcompletedthemeslevels(4200);
    progress.set_totalcompletedthemeswords(25000);
    FillLevel(*progress.mutable_currentlevelprogress());
    auto& months = *progress.mutable_dailyprogressdata()->mutable_progressdata();
    for (int month = 1; month <= 12; ++month) {
        // Keys pack the date one byte per part: January is 2025 * 256 + 1 = 518401, and its first
        // day is 2025 * 65536 + 256 + 1 = 132710657. Month and day stay below 256, so no two dates
        // share a key.
        pb::MonthDailyData& data = months[2025 * 256 + month];
        for (int day = 1; day <= 28; ++day)
            (*data.mutable_completeddates())[2025 * 65536 + month * 256 + day] = true;
        // Each of these carries a half-typed level of its own, which makes 36 such levels over the
        // twelve months beside 336 plain completed days.
        for (int day = 29; day <= 31; ++day) {
            pb::DailyDateProgress& inProgress =
                (*data.mutable_inprogressdates())[2025 * 65536 + month * 256 + day];
            inProgress.set_progress(2);
            FillLevel(*inProgress.mutable_currentlevelprogress());
        }
        for (int trophy = 0; trophy < 3; ++trophy)
            data.add_receivedtrophies(trophy < 2);
    }
    auto& goals = *progress.mutable_dailygoalsprogressdata();
    for (int goal = 0; goal < 4; ++goal) {
        auto& entry = *goals.add_todaygoals();
        entry.set_key(goal);
        entry.mutable_value()->set_target(10);
        entry.mutable_value()->set_current(goal);
    }
    auto& board = *progress.mutable_leaderboarddata();
    // Topics and score both follow bot % 12, so they agree: the bot with id 14 has 1 topic and 500
    // points, and the scores run from 0 to 5500.
    for (int bot = 0; bot < 49; ++bot) {
        pb::LeaderBoardBotData& data = *board.add_bots();
        data.set_id(bot + 1);
        data.set_maxtopics(12);
        data.set_currenttopics(bot % 12);
        data.set_score(500 * (bot % 12));
    }
    auto& classes = *progress.mutable_classesprogressdata();
    for (int type = 0; type < 19; ++type) {
        auto& entry = *classes.add_classesdata();
        entry.set_key(type);
        entry.mutable_value()->set_targetvalue(type * 5);
        entry.mutable_value()->set_maxvalue(100);
    }
    auto& today = *progress.mutable_dailychallengeprogress();
    for (int theme = 0; theme < 6; ++theme) {
        auto& completed = *today.add_completedthemes();
        completed.set_key(theme);
        completed.set_name("Theme " + std::to_string(theme));
        completed.set_rankpoints(ProgressDataService::RankPoints(theme));
    }
}

namespace {

// The save that follows every typed letter: the whole progress, written safely to its file (the twin and
// the target). Timed whole, its time is the wait until the record is durable; otherwise it is the main
// thread's share, as a frame loop pays it: the call (the record encoded and handed to the worker) and the
// frame that delivers the outcome, the waits for the worker in between untimed.
void SaveTypedLetters(benchmark::State& state, bool timeTheWaits) {
    engine::Log::SetConsoleEnabled(false);
    engine::App app;
    Orvanta::Core::DataManager::DM::Initialize();
    auto progressProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
    Finish(app, progressProvider->InitializeAsync());
    auto userProvider = std::make_shared<UserDataService::UserDataProvider>();
    Finish(app, userProvider->InitializeAsync());
    auto userDataService = std::make_shared<UserDataService>(userProvider);
    auto service = std::make_shared<ProgressDataService>(progressProvider, userDataService);
    Finish(app, service->LoadDataAsync());
    // Filled in place after the load, so the saves below encode this large record and not just
    // what the load brought.
    FillLargeProgress(service->ProgressData());
    // Picks the letter to type, going round indexes 20 to 39: the 21st save writes index 20 again.
    // The record therefore grows during the first 20 saves only and then keeps its size.
    int letter = 0;
    for (auto _ : state) {
        (*service->CurrentLevelProgressData().mutable_filledletters())[20 + letter++ % 20] = "B";
        engine::Task<bool> saved = service->SaveProgressDataAsync();
        // The outcome is delivered by a frame, so waiting alone would not complete the task: each
        // turn sleeps until the main queue has work, or 50 ms at most, and then steps the app. The
        // step is timed in both modes, the sleep only when timeTheWaits is set.
        while (!saved.IsCompleted()) {
            if (!timeTheWaits)
                state.PauseTiming();
            app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
            if (!timeTheWaits)
                state.ResumeTiming();
            app.Step(1.0f / 60.0f);
        }
        benchmark::DoNotOptimize(saved.GetResult());
    }
    state.counters["bytes"] = static_cast<double>(service->ProgressData().ByteSizeLong());
    engine::Log::SetConsoleEnabled(true);
}

void SaveAfterATypedLetter(benchmark::State& state) {
    SaveTypedLetters(state, true);
}
// Real time is needed here because the thread sleeps while the worker writes, and CPU time would
// leave that wait out.
BENCHMARK(SaveAfterATypedLetter)->Unit(benchmark::kMicrosecond)->UseRealTime();

void MainThreadShareOfTheSave(benchmark::State& state) {
    SaveTypedLetters(state, false);
}
BENCHMARK(MainThreadShareOfTheSave)->Unit(benchmark::kMicrosecond);

pb::ProgressData LargeProgress() {
    pb::ProgressData progress;
    FillLargeProgress(progress);
    return progress;
}

// The floor of the save's cost on the main thread: encoding the same record.
void RawSerialiseOfTheProgress(benchmark::State& state) {
    // Built before the loop, so only the encoding is timed.
    const pb::ProgressData progress = LargeProgress();
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.SerializeAsString());
}
BENCHMARK(RawSerialiseOfTheProgress)->Unit(benchmark::kMicrosecond);

// The floor of a durable save of the same record: encoded, written to a new file, flushed, renamed over the
// target and the folder flushed.
void RawDurableWriteOfTheProgress(benchmark::State& state) {
    const pb::ProgressData progress = LargeProgress();
    const std::filesystem::path folder = std::filesystem::current_path() / "bench-saves";
    std::filesystem::create_directories(folder);
    // The temporary file sits in the target's own folder, which keeps the rename within one file
    // system, where it replaces the target in a single step.
    const std::string path = (folder / "raw-progress.bin").string(), temporary = path + ".new";
    for (auto _ : state) {
        const std::string bytes = progress.SerializeAsString();
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        // A short write counts as a failure, and the flush is tried only once all the bytes have
        // been taken.
        bool written = fd >= 0 &&
                       ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                       ::fsync(fd) == 0;
        // The close stands before the check of written, so the descriptor is released even after a
        // failed write. The rename comes last and only after a successful flush, so the target's
        // name never points to data that has not reached the disk.
        written = fd >= 0 && ::close(fd) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0;
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Flushing the folder makes the rename itself durable; the earlier result is joined in at
        // the end, so a failure in either half is kept.
        written = dir >= 0 && ::fsync(dir) == 0 && ::close(dir) == 0 && written;
        if (!written)
            state.SkipWithError("raw write failed");
    }
}
BENCHMARK(RawDurableWriteOfTheProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
