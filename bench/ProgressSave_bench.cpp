#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "services/progress/ProgressDataService.h"

namespace {

namespace pb = com::orvanta::quintavo;
using Client::Scripts::DataManger::Services::ProgressDataService;
using Client::Scripts::DataManger::Services::UserDataService;

template <class Task>
auto Finish(engine::App& app, Task task) {
    while (!task.IsCompleted())
        app.Step(1.0f / 60.0f);
    return task.GetResult();
}

// A level being typed in: half its letters filled.
void FillLevel(pb::ThemeLevelProgressData& level) {
    for (int letter = 0; letter < 20; ++letter) {
        level.add_completedlettersindexes(letter);
        (*level.mutable_filledletters())[letter] = "A";
    }
    level.set_wasstarted(true);
}

// A player of a year and more: every day of a year in the daily calendar (a few left in progress), the day's
// goals, a full leaderboard, the class ladder and today's completed themes.
void FillLargeProgress(pb::ProgressData& progress) {
    progress.set_currentthemeindex(420);
    progress.set_totalcompletedthemeslevels(4200);
    progress.set_totalcompletedthemeswords(25000);
    FillLevel(*progress.mutable_currentlevelprogress());
    auto& months = *progress.mutable_dailyprogressdata()->mutable_progressdata();
    for (int month = 1; month <= 12; ++month) {
        pb::MonthDailyData& data = months[2025 * 256 + month];
        for (int day = 1; day <= 28; ++day)
            (*data.mutable_completeddates())[2025 * 65536 + month * 256 + day] = true;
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

// The save that follows every typed letter: the whole progress, written safely to its file.
void SaveAfterATypedLetter(benchmark::State& state) {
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
    FillLargeProgress(service->ProgressData());
    int letter = 0;
    for (auto _ : state) {
        (*service->CurrentLevelProgressData().mutable_filledletters())[20 + letter++ % 20] = "B";
        bool saved = Finish(app, service->SaveProgressDataAsync());
        benchmark::DoNotOptimize(saved);
    }
    state.counters["bytes"] = static_cast<double>(service->ProgressData().ByteSizeLong());
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(SaveAfterATypedLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
