#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Levels.pb.h"
#include "engine/tasks/Task.h"

#include "model/SystemLanguageOrvanta.h"
#include "services/providers/LevelsDataProvider.h"

namespace Client::Scripts::DataManger {

// The base of the helpers that check whether the content servers hold a newer copy of a cached item (T: the
// item's content message). It keeps the server request in flight for each item, so that a newer request for
// an item stops the older one and CancelLoading stops them all, and the group and language the checks run
// for. It compares no stamps itself. Main thread only.
template <class T>
class ALastUpdateMergeHelper {
  public:
    virtual ~ALastUpdateMergeHelper() = default;

    void UpdateParams(Orvanta::Localizations::SystemLanguageOrvanta currentLanguage, std::string groupKey) {
        CurrentLanguage = currentLanguage;
        GroupKey = std::move(groupKey);
    }

    // Stops the server task of every registered request (its waiters get nothing) and empties the registry.
    void CancelLoading() {
        if (ServerRequestPaths.empty())
            return;
        for (const auto& [key, path] : ServerRequestPaths)
            if (!path.empty())
                LevelsDataProvider->StopLoadingJsonForServersAll(path);
        ServerRequestPaths.clear();
    }

  protected:
    using ControlPtr = Client::DataManger::AppDataProvider::LevelsDataProvider::ControlPtr;

    // What a server step gave, and the control it ran under (set when the step was stopped).
    template <class R>
    struct StepResult {
        R value;
        ControlPtr control;
    };

    // Runs one server step of the key under a new control: registers its path, awaits start(path, control)
    // and forgets the entry however the step ends, so that a failing server never blocks later checks of
    // the item. A step stopped and followed by a newer one of the same key leaves the newer one's entry
    // alone. The step's failure reaches the caller.
    template <class R, class Start>
    engine::Task<StepResult<R>> RunStep(std::int64_t key, std::string path, Start start) {
        auto control = std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
        RemoveAndCancelDuplicateIfRequired(key, path);
        _stepControls[key] = control;
        std::exception_ptr error;
        R value{};
        try {
            value = co_await start(path, control);
        } catch (...) {
            error = std::current_exception();
        }
        EndStep(key, path, control);
        if (error)
            std::rethrow_exception(error);
        co_return StepResult<R>{std::move(value), control};
    }

    // Compares two copies' levels by index, up to the first level whose word count differs (none when the
    // level counts differ). Only the current level reports: its changed solution once, else each changed
    // question.
    template <class OnSolution, class OnQuestion>
    static void CompareCurrentLevel(
        const google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevel>& oldLevels,
        const google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevel>& newLevels,
        int currentLevelIndex, OnSolution onSolution, OnQuestion onQuestion) {
        if (oldLevels.size() != newLevels.size())
            return;
        for (int i = 0; i < oldLevels.size(); ++i) {
            const com::orvanta::quintavo::ThemeLevel& oldLevel = oldLevels.Get(i);
            const com::orvanta::quintavo::ThemeLevel& newLevel = newLevels.Get(i);
            if (oldLevel.words_size() != newLevel.words_size())
                return;
            if (i != currentLevelIndex)
                continue;
            if (oldLevel.solution() != newLevel.solution()) {
                onSolution();
                continue;
            }
            for (int j = 0; j < oldLevel.words_size(); ++j)
                if (oldLevel.words(j).question() != newLevel.words(j).question())
                    onQuestion();
        }
    }

    explicit ALastUpdateMergeHelper(
        std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider)
        : LevelsDataProvider(std::move(levelsDataProvider)) {}

    // Registers the path as the request in flight for the key. A request already registered for the key is
    // stopped first, even when it is the same path: its waiters get nothing.
    void RemoveAndCancelDuplicateIfRequired(std::int64_t key, std::string path) {
        auto [entry, added] = ServerRequestPaths.try_emplace(key, path);
        if (added)
            return;
        LevelsDataProvider->StopLoadingJsonForServersAll(entry->second);
        entry->second = std::move(path);
    }

    std::string GroupKey;
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> LevelsDataProvider;
    Orvanta::Localizations::SystemLanguageOrvanta CurrentLanguage{};
    // Item key (a theme's key; a daily puzzle's day in seconds) to the path of its request in flight.
    std::map<std::int64_t, std::string> ServerRequestPaths;

  private:
    // Forgets the key's request when it is still this step's one.
    void EndStep(std::int64_t key, const std::string& path, const ControlPtr& control) {
        auto step = _stepControls.find(key);
        if (step == _stepControls.end() || step->second != control)
            return;
        _stepControls.erase(step);
        auto entry = ServerRequestPaths.find(key);
        if (entry != ServerRequestPaths.end() && entry->second == path)
            ServerRequestPaths.erase(entry);
    }

    // The control of each key's step in flight.
    std::map<std::int64_t, ControlPtr> _stepControls;
};

}  // namespace Client::Scripts::DataManger
