// One keystroke on the largest sample level, as the player makes it: the letter goes into every cell of its
// number, the saved record takes it, the caret moves on and the whole progress (a player of a year, the
// size a save costs most) is handed to the data manager's worker to be written to its file.
#include <benchmark/benchmark.h>

#include <time.h>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "ads/fixtures/ScriptedAdsController.h"
#include "bench/FinishTask.h"
#include "bench/LargeProgress.h"
#include "bench/LargestSampleLevel.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "gameplay/common/ACommonGameplay.h"
#include "gameplay/common/LevelPreparation.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/fixtures/CommonGameplayStandIns.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "screens/windows/GameWindowTemplate.h"
#include "services/progress/ProgressDataService.h"

namespace {

namespace pb = com::orvanta::quintavo;
namespace Gameplay = Orvanta::Core::GameLifecycle::Gameplay;
using Client::GameLifecycle::testing::InstanceResolver;
using Client::Scripts::DataManger::Services::ProgressDataService;
using Client::Scripts::DataManger::Services::UserDataService;

// The calling thread's CPU time: what the main thread spends, without the time it waits or another thread
// (such as the worker it has just woken) holds its core.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

class BenchGameplay final : public Client::GameLifecycle::ACommonGameplay {
  public:
    using ACommonGameplay::SetLetterSymbol;

    ThemeLevelProgressData* LevelProgressData() const override { return record; }
    void SetLevelProgressData(ThemeLevelProgressData* value) override { record = value; }
    int32_t CountOfRestartsForLevel() const override { return 0; }
    Client::GameLifecycle::Data::ICommonGameWindow* GetGameWindow() override { return window; }
    void CompleteLevelAndSave() override {}
    void IncreaseRestartCountForThisLevel() override {}

    ThemeLevelProgressData* record = nullptr;
    Client::GameLifecycle::Data::ICommonGameWindow* window = nullptr;
};

// The main thread's share of a keystroke with its save, by turns with a raw encoding of the same progress, in
// the main thread's CPU time: the keystroke's call (the board, the record and the save up to its hand-over to
// the worker) and the main queue's work that delivers the save's outcome; not the waits for the worker, nor
// the frame (which the game runs whether a save is pending or not). A second encoding at once gives the floor
// of one whose message is in the caches. Each repetition gives the ratios of the sums, so the median over the
// repetitions compares them under the same load.
void KeystrokeWithItsSaveAgainstARawSerialise(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::App app;
    const pb::ThemeLevel level = LargestSampleLevel();
    if (level.solution().empty()) {
        state.SkipWithError("the sample content has no theme level");
        return;
    }
    Orvanta::Core::DataManager::DM::Initialize();
    auto progressProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
    Finish(app, progressProvider->InitializeAsync());
    auto userProvider = std::make_shared<UserDataService::UserDataProvider>();
    Finish(app, userProvider->InitializeAsync());
    auto service = std::make_shared<ProgressDataService>(progressProvider,
                                                         std::make_shared<UserDataService>(userProvider));
    Finish(app, service->LoadDataAsync());
    FillLargeProgress(service->ProgressData());

    auto& canvasRect = engine::ui::CreateUiObject("Canvas");
    canvasRect.GetGameObject().AddComponent<engine::ui::Canvas>();
    auto windowTemplate = Client::Windows::BuildGameWindowTemplate({});
    auto& window = engine::Instantiate(*windowTemplate, &canvasRect);
    std::set<Client::Scripts::Data::LockType> locks;
    const auto prepared = Client::GameLifecycle::Data::LevelPreparation::Prepare(level, 16, 0.5f, locks);
    window.Initialize(level, prepared.LevelData, prepared.CountOfLetters, pb::FontSize::Default, "Bench");
    app.Step(1.0f / 60.0f);

    Client::GameLifecycle::testing::IdleStateMachine machine;
    auto gameplay = std::make_shared<BenchGameplay>();
    auto context = std::make_shared<Client::GameLifecycle::Data::MainGameplayContext>();
    context->SetProgress(service->ProgressData());
    auto hints = std::make_shared<Client::Currencies::DefaultHintCurrencyManager>(
        std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
    hints->Set(3, true);
    auto& windowsManager =
        engine::GameObject::Create("WindowsManager").AddComponent<Orvanta::UI::WindowsManager>();
    InstanceResolver resolver;
    resolver.Register(std::make_shared<Orvanta::Analytics::Services::LevelProgressionAnalytics>());
    resolver.Register<Orvanta::UI::IVibrationManager>(
        std::make_shared<Client::GameLifecycle::testing::RecordingVibration>());
    resolver.Register(std::shared_ptr<Orvanta::UI::WindowsManager>(&windowsManager, [](auto*) {}));
    resolver.Register<Orvanta::Ads::IAdsController>(
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>());
    resolver.Register(std::make_shared<Gameplay::Scope>(machine, *gameplay, *context));
    resolver.Register(std::make_shared<ClientMigration::Scripts::InputHandler>());
    resolver.Register(std::shared_ptr<Orvanta::Core::Audio::AudioManager>());
    resolver.Register(hints);
    resolver.Register<Client::Scripts::Game::ISettingsService>(
        std::make_shared<Client::GameLifecycle::testing::ScriptedSettingsService>());
    resolver.Register<Client::GameLifecycle::Data::IProgressSaver>(service);
    resolver.Register<Client::GameLifecycle::Data::IGameplayUserData>(
        std::make_shared<Client::GameLifecycle::testing::RecordingGameplayUserData>());
    resolver.Register<Client::Scripts::Services::IAlertPopups>(
        std::make_shared<Client::GameLifecycle::testing::RecordingAlertPopups>());
    gameplay->InjectFrom(resolver);
    gameplay->window = &window;
    gameplay->record = &service->CurrentLevelProgressData();
    Client::GameLifecycle::Data::GameLoopArgs args;
    args.Words = prepared.Words;
    args.Level = level;
    args.LevelData = prepared.LevelData;
    args.LettersMapping = prepared.LettersMapping;
    gameplay->Init(args);
    gameplay->OnLoaded();

    Client::Board::IWordContainer& first = *window.AllWordsContainers().front();
    using Clock = ThreadCpuClock;
    Clock::duration keystrokes{}, rawSerialises{}, warmSerialises{};
    std::chrono::steady_clock::duration callWallTimes{};
    for (auto _ : state) {
        // The raw encoding and the keystroke each follow the selection of the same empty cell (untimed), so
        // that both start from the caches the board's work leaves.
        window.InitSelectElement(first, 0);
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(service->ProgressData().SerializeAsString());
        const Clock::duration rawSerialise = Clock::now() - start;
        // Once more at once, with the message just encoded and in the caches.
        start = Clock::now();
        benchmark::DoNotOptimize(service->ProgressData().SerializeAsString());
        warmSerialises += Clock::now() - start;

        window.InitSelectElement(first, 0);
        const auto wallStart = std::chrono::steady_clock::now();
        start = Clock::now();
        gameplay->SetLetterSymbol("Q");  // what the keyboard's key release calls
        Clock::duration keystroke = Clock::now() - start;
        callWallTimes += std::chrono::steady_clock::now() - wallStart;
        // The worker posts the outcome once the twin and the target are written.
        for (std::size_t delivered = 0; delivered == 0;) {
            app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
            start = Clock::now();
            delivered = app.MainQueue().Drain();
            keystroke += Clock::now() - start;
        }
        while (Orvanta::Core::DataManager::Provider::FileProvider::WritingMessages())
            std::this_thread::yield();

        state.SetIterationTime(std::chrono::duration<double>(keystroke).count());
        keystrokes += keystroke;
        rawSerialises += rawSerialise;
    }
    state.counters["raw serialise us"] = benchmark::Counter(
        std::chrono::duration<double, std::micro>(rawSerialises).count(), benchmark::Counter::kAvgIterations);
    state.counters["warm serialise us"] =
        benchmark::Counter(std::chrono::duration<double, std::micro>(warmSerialises).count(),
                           benchmark::Counter::kAvgIterations);
    // The call in wall time: on a busy machine the worker it wakes may take its core for a while.
    state.counters["call wall us"] = benchmark::Counter(
        std::chrono::duration<double, std::micro>(callWallTimes).count(), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = std::chrono::duration<double>(keystrokes) / rawSerialises;
    state.counters["ratio to warm"] = std::chrono::duration<double>(keystrokes) / warmSerialises;
    state.counters["words"] = static_cast<double>(window.AllWordsContainers().size());
    state.counters["bytes saved"] = static_cast<double>(service->ProgressData().ByteSizeLong());
    gameplay->Reset();
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(KeystrokeWithItsSaveAgainstARawSerialise)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->MinTime(0.1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
