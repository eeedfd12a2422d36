#pragma once

#include <cstdint>
#include <string>

#include "Levels.pb.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"

namespace Client::GameLifecycle::Data {

// The main mode's themes as the levels see them: the queue of cached themes whose head is in play, and the
// changes of the level in play that arrive from the content servers.
class IThemesDataService {
  public:
    using ThemeData = com::orvanta::quintavo::ThemeData;
    using ThemeLevel = com::orvanta::quintavo::ThemeLevel;
    using Words = google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevelWord>;

    virtual ~IThemesDataService() = default;

    // The theme in play; none while the queue is empty.
    virtual const ThemeData* GetCurrentLoadedTheme() const = 0;
    // The level in play of the current theme; none when there is none.
    virtual const ThemeLevel* GetCurrentThemeLevel() const = 0;
    // The queue holds its four themes.
    virtual bool AllThemesQueueLoaded() const = 0;
    virtual std::int32_t CachedThemesCount() const = 0;
    // The themes completed today that are kept.
    virtual std::int32_t CompletedThemesCount() const = 0;
    // Books a solved level of the current theme.
    virtual void CompleteLevelInTheme(std::int32_t countOfWordsInLevel) = 0;
    // Fetches the current theme again when the servers hold a newer one.
    virtual engine::Task<> CheckLastUpdateOfCurrentThemeAsync() = 0;
    // Asks the content servers for the themes the queue misses; a request on its way is kept.
    virtual void LoadMissingThemes() = 0;

    // A theme arrived in an empty queue.
    virtual engine::Event<>& OnFirstThemeLoaded() = 0;
    virtual engine::Event<>& OnAllThemesLoaded() = 0;
    // The phrase of the level in play changed (its new text).
    virtual engine::Event<const std::string&>& OnSolutionWasChangedInProcess() = 0;
    // The clues of the level in play changed (the level's new clue list).
    virtual engine::Event<const Words&>& OnQuestionWasChangedInProcess() = 0;
};

}  // namespace Client::GameLifecycle::Data
