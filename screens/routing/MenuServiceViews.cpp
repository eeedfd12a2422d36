/*
 * Forwards the menu's narrow interfaces to the themes, progress and features services. Each view
 * holds one shared service pointer and no state of its own, so every answer comes from the service
 * at the moment of the call. The event accessors hand out the reference the service returns, so a
 * handler added through a view is registered with the service itself. The pointers are used
 * without a null check, so a view must be built over an existing service.
 */
#include "screens/routing/MenuServiceViews.h"

#include <utility>

namespace Client::Routing {

using namespace Scripts::DataManger::Services;

ThemesMenuView::ThemesMenuView(std::shared_ptr<ThemesDataService> themes) : _themes(std::move(themes)) {}

bool ThemesMenuView::IsThemeLoaded() const {
    return _themes->IsThemeLoaded();
}

const com::orvanta::quintavo::ThemeData* ThemesMenuView::GetCurrentLoadedTheme() const {
    return _themes->GetCurrentLoadedTheme();
}

std::int32_t ThemesMenuView::CurrentThemeLevelIndex() const {
    return _themes->CurrentThemeLevelIndex();
}

void ThemesMenuView::RequestThemesAgain() {
    _themes->RequestThemesAgain();
}

void ThemesMenuView::CheckLastUpdateOfCurrentTheme() {
    // The check runs asynchronously and Forget drops its task, so this returns at once and the
    // caller is not told when, or whether, a newer copy came.
    _themes->CheckLastUpdateOfCurrentThemeAsync().Forget();
}

std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t>
ThemesMenuView::GetParamsForAnalytics() const {
    return _themes->GetParamsForAnalytics();
}

engine::Event<>& ThemesMenuView::OnFirstThemeLoaded() {
    return _themes->OnFirstThemeLoaded();
}

engine::Event<>& ThemesMenuView::OnAllThemesLoaded() {
    return _themes->OnAllThemesLoaded();
}

ProgressMenuView::ProgressMenuView(std::shared_ptr<ProgressDataService> progress)
    : _progress(std::move(progress)) {}

std::int32_t ProgressMenuView::TotalCompletedThemesLevels() {
    return _progress->ProgressData().totalcompletedthemeslevels();
}

bool ProgressMenuView::WasProgressCurrentLevel() {
    return _progress->WasProgressCurrentLevel();
}

bool ProgressMenuView::CurrentLevelWasStarted() {
    return _progress->CurrentLevelProgressData().wasstarted();
}

FeaturesMenuView::FeaturesMenuView(std::shared_ptr<FeaturesStateService> features)
    : _features(std::move(features)) {}

bool FeaturesMenuView::IsDailyEnabled() const {
    return _features->IsDailyEnabled();
}

bool FeaturesMenuView::IsDailyGoalsEnabled() const {
    return _features->IsDailyGoalsEnabled();
}

}  // namespace Client::Routing
