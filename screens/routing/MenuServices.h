#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Levels.pb.h"
#include "engine/event/Event.h"

// What the menu routing needs of the themes, progress and features services, one narrow view each (the root
// scope registers the views over the services; tests put their own in place), and the gift pop-over.
namespace Client::Routing {

// The main road of themes.
class IMenuThemes {
  public:
    virtual ~IMenuThemes() = default;
    virtual bool IsThemeLoaded() const = 0;
    // The head theme; null when there is none.
    virtual const com::orvanta::quintavo::ThemeData* GetCurrentLoadedTheme() const = 0;
    virtual std::int32_t CurrentThemeLevelIndex() const = 0;
    // Asks for a newer copy of the head theme; not awaited.
    virtual void CheckLastUpdateOfCurrentTheme() = 0;
    // Asks the servers for the next theme again, now: for a player who asks to play while none is loaded.
    virtual void RequestThemesAgain() = 0;
    // The head theme's name and key, its current level's key and the level number.
    virtual std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t>
    GetParamsForAnalytics() const = 0;
    virtual engine::Event<>& OnFirstThemeLoaded() = 0;
    virtual engine::Event<>& OnAllThemesLoaded() = 0;
};

// The saved progress of the main road.
class IMenuProgress {
  public:
    virtual ~IMenuProgress() = default;
    virtual std::int32_t TotalCompletedThemesLevels() = 0;
    // The current level has progress and was begun.
    virtual bool WasProgressCurrentLevel() = 0;
    // The current level was begun (its "wasStarted").
    virtual bool CurrentLevelWasStarted() = 0;
};

// The switchable features.
class IMenuFeatures {
  public:
    virtual ~IMenuFeatures() = default;
    virtual bool IsDailyEnabled() const = 0;
    virtual bool IsDailyGoalsEnabled() const = 0;
};

// The pop-over from which the player collects the timed free hint. It opens with a placement; a request
// while it is open is ignored; it raises OnDestroyed when it goes.
class IGiftPopover {
  public:
    virtual ~IGiftPopover() = default;
    virtual void Open(const std::string& placement) = 0;
    virtual engine::Event<>& OnDestroyed() = 0;
};

}  // namespace Client::Routing
