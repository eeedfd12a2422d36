#include <benchmark/benchmark.h>

#include <memory>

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

// The daily window over two years of progress before today, opened in a window manager drawn at full size.
struct DailyScreen {
    engine::App app;
    Orvanta::UI::testing::WindowsScene scene;
    std::unique_ptr<engine::render::DesktopHost> host;
    Client::Windows::DailyWindow* window = nullptr;
    pb::DailyProgressData daily;
    Client::Scripts::DataManger::Services::DailyWindowData data;

    explicit DailyScreen(DateTime today) {
        engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
        scene.config->AddWindow("DailyWindow", Client::Windows::BuildDailyWindowTemplate());
        host = std::make_unique<engine::render::DesktopHost>(app, false, engine::Vector2(1080, 1920));
        window = scene.manager->GetWindow<Client::Windows::DailyWindow>();
        daily = TwoYears(today);
        scene.manager->OpenFast(*window);
        data.CurrentPageDate = today;
        data.MaxDate = today;
        data.Data = &daily.progressdata();
        data.TrophyGoals = {10, 40, 70};
    }
    void Frame() {
        app.Step(1.0f / 60);
        host->Draw();
    }
};

// The daily window's Init, then its first frame drawn.
void BM_DailyWindowInitAndFirstFrame(benchmark::State& state) {
    const DateTime today(2026, 3, 18);
    DailyScreen screen(today);
    for (auto _ : state) {
        screen.window->Init(screen.data);
        screen.window->ChoiceTodayCalendarNumberDay(today, false);
        screen.Frame();
    }
}
BENCHMARK(BM_DailyWindowInitAndFirstFrame)->Unit(benchmark::kMicrosecond);

// A frame of the trophies tab, its list of every month since January 2023 built and shown.
void BM_DailyWindowTrophiesListFrame(benchmark::State& state) {
    DailyScreen screen(DateTime::Today());
    screen.window->Init(screen.data);
    screen.window->OpenTrophiesTab();
    for (int frame = 0; frame < 30 && !screen.window->TrophiesScroll()->Inited(); ++frame)
        screen.app.Step(1.0f / 60);
    for (auto _ : state)
        screen.Frame();
    state.counters["months"] = static_cast<double>(screen.window->TrophiesViewsInfo()->size());
}
BENCHMARK(BM_DailyWindowTrophiesListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
