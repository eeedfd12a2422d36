#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "services/providers/LevelsDataProvider.h"

namespace {

namespace pb = com::orvanta::quintavo;
using Client::DataManger::AppDataProvider::IFeaturesGroupKeys;
using Client::DataManger::AppDataProvider::LevelsDataProvider;

class GroupKeys final : public IFeaturesGroupKeys {
  public:
    std::string DailyGoalsGroup() const override { return "goals"; }
    std::string QuizGroup() const override { return "quiz"; }
};

void Finish(engine::App& app, engine::Task<> task) {
    while (!task.IsCompleted())
        app.Step(1.0f / 60.0f);
    task.GetResult();
}

template <class T>
engine::Task<> MoveInto(engine::Task<T> task, std::optional<T>& into) {
    into.emplace(co_await std::move(task));
}

// Runs frames until the task has completed; its result is moved out, as a caller awaiting it gets it.
template <class T>
T Finish(engine::App& app, engine::Task<T> task) {
    std::optional<T> result;
    engine::Task<> moved = MoveInto(std::move(task), result);
    while (!moved.IsCompleted())
        app.Step(1.0f / 60.0f);
    moved.GetResult();
    return std::move(*result);
}

// The themes cache as a player has it: four themes of ten levels, each with its phrase and six clue words.
pb::ActualThemesList FullCache() {
    pb::ActualThemesList list;
    for (int theme = 0; theme < 4; ++theme) {
        pb::ThemeData& data = *list.add_themesdata();
        data.set_key(1000 + theme);
        data.set_name("Theme " + std::to_string(theme));
        data.set_lang("en");
        data.set_groupkey("group");
        for (int level = 0; level < 10; ++level) {
            pb::ThemeLevel& entry = *data.add_levels();
            entry.set_key(theme * 100 + level);
            entry.set_phrase("A fact about the world that the player reads once the level is solved, level " +
                             std::to_string(level));
            entry.set_solution("EVERY PHRASE HAS ITS OWN WORDS TO FIND");
            for (int word = 0; word < 6; ++word) {
                pb::ThemeLevelWord& clue = *entry.add_words();
                clue.set_question("A clue that describes the answer word number " + std::to_string(word));
                clue.set_word("answer" + std::to_string(word));
                clue.set_mask("*=*=");
            }
        }
    }
    return list;
}

// Reading the themes cache, which the menu does at every start and after every language change.
void LoadCachedThemes(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::App app;
    Orvanta::Core::DataManager::DM::Initialize();
    auto provider = std::make_shared<LevelsDataProvider>(
        std::make_shared<GroupKeys>(),
        std::make_shared<Client::DataManger::AppDataProvider::ServerRequestControlHeadersService>(
            std::make_shared<Client::Scripts::DataManger::Services::UserDataService>(
                std::make_shared<Client::DataManger::AppDataProvider::UserDataProvider>())));
    Finish(app, provider->InitializeAsync(Orvanta::Localizations::SystemLanguageOrvanta::English));
    Finish(app, provider->SaveCachedThemesAsync(FullCache()));
    for (auto _ : state) {
        auto themes = Finish(app, provider->LoadCachedThemesAsync());
        benchmark::DoNotOptimize(themes);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(LoadCachedThemes)->Unit(benchmark::kMicrosecond);

// The floor of that load: the same bytes, already in memory, parsed into the message.
void RawParseOfTheThemesCache(benchmark::State& state) {
    const std::string bytes = FullCache().SerializeAsString();
    for (auto _ : state) {
        pb::ActualThemesList themes;
        benchmark::DoNotOptimize(themes.ParseFromString(bytes));
    }
}
BENCHMARK(RawParseOfTheThemesCache)->Unit(benchmark::kMicrosecond);

}  // namespace
