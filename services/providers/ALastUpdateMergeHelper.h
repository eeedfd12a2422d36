#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
};

}  // namespace Client::Scripts::DataManger
