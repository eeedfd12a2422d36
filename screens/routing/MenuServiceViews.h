/*
 * Declares three adapters, each of which stands between one menu interface and one game service.
 * Interfaces names what a view is offered as and Dependencies the service its constructor takes,
 * so the alias and the constructor have to change together. Callers hold the interface and the
 * view keeps the service, which lets the menu be compiled and tested against the interface alone.
 */
#pragma once

#include <memory>
#include <tuple>

#include "screens/routing/MenuServices.h"
#include "services/progress/ProgressDataService.h"
#include "services/providers/features/FeaturesStateService.h"
#include "services/themes/ThemesDataService.h"

namespace Client::Routing {

// The menu's views of the game's own services, as the root scope registers them.
class ThemesMenuView final : public IMenuThemes {
  public:
    using Interfaces = std::tuple<IMenuThemes>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::ThemesDataService>;

    explicit ThemesMenuView(std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> themes);

    bool IsThemeLoaded() const override;
    // The pointer is borrowed from the service: the view neither copies the theme nor extends its
    // life.
    const com::orvanta::quintavo::ThemeData* GetCurrentLoadedTheme() const override;
    std::int32_t CurrentThemeLevelIndex() const override;
    void CheckLastUpdateOfCurrentTheme() override;
    void RequestThemesAgain() override;
    std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t> GetParamsForAnalytics()
        const override;
    engine::Event<>& OnFirstThemeLoaded() override;
    engine::Event<>& OnAllThemesLoaded() override;

  private:
    // Shared ownership keeps the service alive at least as long as the view.
    std::shared_ptr<Scripts::DataManger::Services::ThemesDataService> _themes;
};

class ProgressMenuView final : public IMenuProgress {
  public:
    using Interfaces = std::tuple<IMenuProgress>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::ProgressDataService>;

    explicit ProgressMenuView(std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progress);

    std::int32_t TotalCompletedThemesLevels() override;
    bool WasProgressCurrentLevel() override;
    // Reads only the started flag in the level's saved data, while WasProgressCurrentLevel is the
    // service's own judgement, so the two are not interchangeable.
    bool CurrentLevelWasStarted() override;

  private:
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progress;
};

// The daily puzzles' feature answers as off while they cannot be played.
class FeaturesMenuView final : public IMenuFeatures {
  public:
    using Interfaces = std::tuple<IMenuFeatures>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::FeaturesStateService>;

    explicit FeaturesMenuView(std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> features);

    // The service decides the answer; the view adds no condition.
    bool IsDailyEnabled() const override;
    bool IsDailyGoalsEnabled() const override;

  private:
    std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> _features;
};

}  // namespace Client::Routing
