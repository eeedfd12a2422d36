#include <benchmark/benchmark.h>

#include "engine/loop/App.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "model/progress/DailyProgress.h"
#include "screens/windows/DailyWindowTemplate.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;

// Two years of daily progress before the page's day: every other day completed, the others in progress.
pb::DailyProgressData TwoYears(DateTime today) {
    pb::DailyProgressData daily;
    DateTime day = today.AddMonths(-24);
    for (int i = 0; day <= today; ++i, day = day.AddDays(1)) {
        if (i % 2 == 0)
            pb::AddCompletedDate(daily, day);
        else
            pb::AddInProgressDate(daily, day, i % 4);
    }
    return daily;
}

// The daily window's Init over two years of progress, then its first frame drawn.
void BM_DailyWindowInitAndFirstFrame(benchmark::State& state) {
    engine::App app;
    Orvanta::UI::testing::WindowsScene scene;
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    scene.config->AddWindow("DailyWindow", Client::Windows::BuildDailyWindowTemplate());
    engine::render::DesktopHost host(app, false, engine::Vector2(1080, 1920));
    auto* window = scene.manager->GetWindow<Client::Windows::DailyWindow>();
    const DateTime today(2026, 3, 18);
    const pb::DailyProgressData daily = TwoYears(today);
    scene.manager->OpenFast(*window);
    Client::Scripts::DataManger::Services::DailyWindowData data;
    data.CurrentPageDate = today;
    data.MaxDate = today;
    data.Data = &daily.progressdata();
    data.TrophyGoals = {10, 40, 70};
    for (auto _ : state) {
        window->Init(data);
        window->ChoiceTodayCalendarNumberDay(today, false);
        app.Step(1.0f / 60);
        host.Draw();
    }
}
BENCHMARK(BM_DailyWindowInitAndFirstFrame)->Unit(benchmark::kMicrosecond);

// A frame of the trophies tab, its list of every month since January 2023 built and shown.
void BM_DailyWindowTrophiesListFrame(benchmark::State& state) {
    engine::App app;
    Orvanta::UI::testing::WindowsScene scene;
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    scene.config->AddWindow("DailyWindow", Client::Windows::BuildDailyWindowTemplate());
    engine::render::DesktopHost host(app, false, engine::Vector2(1080, 1920));
    auto* window = scene.manager->GetWindow<Client::Windows::DailyWindow>();
    const DateTime today = DateTime::Today();
    const pb::DailyProgressData daily = TwoYears(today);
    scene.manager->OpenFast(*window);
    Client::Scripts::DataManger::Services::DailyWindowData data;
    data.CurrentPageDate = today;
    data.MaxDate = today;
    data.Data = &daily.progressdata();
    data.TrophyGoals = {10, 40, 70};
    window->Init(data);
    window->OpenTrophiesTab();
    for (int frame = 0; frame < 30 && !window->TrophiesScroll()->Inited(); ++frame)
        app.Step(1.0f / 60);
    for (auto _ : state) {
        app.Step(1.0f / 60);
        host.Draw();
    }
    state.counters["months"] = static_cast<double>(window->TrophiesViewsInfo()->size());
}
BENCHMARK(BM_DailyWindowTrophiesListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
