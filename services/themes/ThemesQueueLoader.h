#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Levels.pb.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "services/images/ThemeImagesDataService.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/themes/ThemeRequestData.h"

namespace Client::Scripts::DataManger {

// Loads requested themes from the content servers strictly one after another, with the provider's retry
// policy. The request being loaded stays at the head of the queue until its load ends, so an equal request
// added meanwhile is ignored. Each theme that comes gets its pictures started and is handed on through
// OnThemeLoaded. A load that brings nothing (the provider was stopped from elsewhere) or fails (a theme the
// converters refuse, logged once while it repeats) keeps its request at the head, and the loop tries it
// again after the content retry delay, so the queue goes on. CancelLoading stops everything at once; a load
// it stopped that ends later changes nothing, so a loop started after it runs alone. Main thread only.
class ThemesQueueLoader {
  public:
    using ThemeData = com::orvanta::quintavo::ThemeData;
    using LevelsDataProvider = Client::DataManger::AppDataProvider::LevelsDataProvider;
    using ThemeImagesDataService = Services::ThemeImagesDataService;

    ThemesQueueLoader(std::shared_ptr<LevelsDataProvider> levelsDataProvider,
                      std::shared_ptr<ThemeImagesDataService> themeImagesDataService);
    // Stops the loads; a load that ends after it touches nothing.
    ~ThemesQueueLoader();
    ThemesQueueLoader(const ThemesQueueLoader&) = delete;
    ThemesQueueLoader& operator=(const ThemesQueueLoader&) = delete;

    // Queues the request unless an equal one is queued (the one loading included); starts the loop when idle.
    void AddThemeToQueue(ThemeRequestData request);
    void CancelLoading();

    engine::Event<const ThemeData&>& OnThemeLoaded() { return _onThemeLoaded; }

    const std::deque<ThemeRequestData>& Queue() const { return _themesQueue; }
    const std::map<std::int64_t, std::string>& ServerRequestPaths() const { return _serverRequestPaths; }
    bool Loading() const { return _loading; }

  private:
    engine::Task<> LoadThemes();
    // Whether a theme came for the request (and the load was not stopped).
    engine::Task<bool> LoadThemeWithRetryPolicyFromServerAsync(ThemeRequestData request,
                                                               std::uint64_t generation);
    void EndLoop(std::uint64_t generation);

    std::shared_ptr<LevelsDataProvider> _levelsDataProvider;
    std::shared_ptr<ThemeImagesDataService> _themeImagesDataService;
    std::deque<ThemeRequestData> _themesQueue;
    // Request index to the server path being loaded for it.
    std::map<std::int64_t, std::string> _serverRequestPaths;
    bool _loading = false;
    // Advanced by CancelLoading and the destructor: a load of an older generation leaves the state alone
    // when it ends. Shared with the loads, so that they can tell after the loader is gone.
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
    engine::Event<const ThemeData&> _onThemeLoaded;
};

}  // namespace Client::Scripts::DataManger
