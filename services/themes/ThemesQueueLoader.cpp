/*
 * Works through a queue of theme requests with a single loop, LoadThemes, which AddThemeToQueue
 * starts when none is running. The loop awaits one load at a time and removes the head after
 * success; a failed load leaves it there for another try after a delay. Stopping relies on the
 * shared generation number: each coroutine remembers the value it started with and compares it
 * after an await, before it touches the loader again.
 */
#include "services/themes/ThemesQueueLoader.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "data/providers/ServerRequestControl.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "gametools/GameConstants.h"

namespace Client::Scripts::DataManger {

ThemesQueueLoader::ThemesQueueLoader(std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                                     std::shared_ptr<ThemeImagesDataService> themeImagesDataService)
    : _levelsDataProvider(std::move(levelsDataProvider)),
      _themeImagesDataService(std::move(themeImagesDataService)) {}

ThemesQueueLoader::~ThemesQueueLoader() {
    CancelLoading();
}

void ThemesQueueLoader::AddThemeToQueue(ThemeRequestData request) {
    if (std::ranges::find(_themesQueue, request) != _themesQueue.end())
        return;
    _themesQueue.push_back(std::move(request));
    if (!_loading)
        LoadThemes().Forget();
}

void ThemesQueueLoader::CancelLoading() {
    // Advanced before the stop calls, so a load that resumed during them would count as old and
    // leave the map alone while the loop below walks it.
    ++*_generation;
    for (const auto& [index, path] : _serverRequestPaths)
        _levelsDataProvider->StopLoadingJsonForServersAll(path);
    _themesQueue.clear();
    _serverRequestPaths.clear();
    // Lets the next AddThemeToQueue start a new loop even if the old one is still suspended; that
    // one leaves at its next generation check.
    _loading = false;
}

// Used when a load is cancelled from within: the waiting requests are dropped as well, unlike
// after an ordinary failure.
void ThemesQueueLoader::EndLoop(std::uint64_t generation) {
    if (generation != *_generation)
        return;
    _themesQueue.clear();
    _loading = false;
}

engine::Task<> ThemesQueueLoader::LoadThemes() {
    // This copy lives in the coroutine's own frame, so the number can still be read after the
    // loader is destroyed.
    const std::shared_ptr<std::uint64_t> current = _generation;
    const std::uint64_t generation = *current;
    _loading = true;
    std::size_t failedTries = 0;
    std::string lastError;
    while (!_themesQueue.empty()) {
        // A copy, because CancelLoading may clear the queue while the load is suspended.
        ThemeRequestData head = _themesQueue.front();
        bool loaded = false;
        try {
            loaded = co_await LoadThemeWithRetryPolicyFromServerAsync(head, generation);
        } catch (const engine::OperationCanceledException&) {
            // Compared through the local pointer first, since EndLoop itself reads a member and
            // the loader may be gone.
            if (generation == *current)
                EndLoop(generation);
            co_return;
        } catch (const std::exception& error) {
            // Logged once while it repeats: the same request is tried again below.
            if (generation == *current && lastError != error.what()) {
                lastError = error.what();
                engine::Log::Exception(error);
            }
        }
        if (generation != *current)
            co_return;
        if (!loaded) {
            // The request stays at the head and is tried again after the content retry delay.
            const std::vector<float>& delays = GameConstants::Retries::DEFAULT;
            // The wait moves along the list and stays at its last entry: with three delays,
            // successive failures use indexes 0, 1, 2, 2. The list must not be empty. A success
            // sets the count back to zero.
            engine::Task<> delay = engine::DelaySeconds(delays[std::min(failedTries++, delays.size() - 1)],
                                                        engine::DelayType::Realtime);
            co_await delay;
            if (generation != *current)
                co_return;
            continue;
        }
        failedTries = 0;
        lastError.clear();
        // New requests join at the back, so the head is still the one just loaded.
        if (!_themesQueue.empty())
            _themesQueue.pop_front();
    }
    // Every await above is followed by a generation check, so this loop is still the current one
    // here and may clear the flag.
    _loading = false;
}

engine::Task<bool> ThemesQueueLoader::LoadThemeWithRetryPolicyFromServerAsync(ThemeRequestData request,
                                                                              std::uint64_t generation) {
    const std::shared_ptr<std::uint64_t> current = _generation;
    auto control = std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
    std::string path = _levelsDataProvider->GetThemePath(request.GroupKey, request.Index, request.LoopIndex);
    _serverRequestPaths[request.Index] = path;
    std::optional<ThemeData> theme;
    std::exception_ptr error;
    try {
        theme = co_await _levelsDataProvider->LoadThemeFromServerAsyncWithRetryPolicy(path, request.GroupKey,
                                                                                      control);
    } catch (...) {
        // Kept for later, so that the generation check and the erase below come first on success
        // and failure alike.
        error = std::current_exception();
    }
    // An error of a stopped load is dropped here. Erasing first would be wrong, as a newer loop
    // may have stored its own path under the same index.
    if (generation != *current)
        co_return false;
    _serverRequestPaths.erase(request.Index);
    if (error)
        std::rethrow_exception(error);
    if (!theme || control->ShouldCancel())
        co_return false;
    // Not awaited, so the pictures hold up neither the event nor the next request.
    _themeImagesDataService->LoadImageAsync(theme->key(), request.GroupKey).Forget();
    _onThemeLoaded.Invoke(*theme);
    co_return true;
}

}  // namespace Client::Scripts::DataManger
