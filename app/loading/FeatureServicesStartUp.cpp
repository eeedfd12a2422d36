/*
 * Loads the daily, daily goals, quiz and classes services as their feature flags allow: at
 * start-up, after a new session and when a flag changes. StartAsync awaits the loads, then
 * registers all four services for re-initialisation and begins to follow the flags. The later
 * paths use the same start helpers without awaiting them. The flag handlers are bound to this
 * object, so Dispose has to run before it is destroyed.
 */
#include "app/loading/FeatureServicesStartUp.h"

#include <utility>

#include "engine/tasks/Await.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::Loading {

using Services::Reload::GlobalReinitService;

FeatureServicesStartUp::FeatureServicesStartUp(
    std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> features,
    std::shared_ptr<Scripts::DataManger::Services::DailyService> daily,
    std::shared_ptr<Scripts::DataManger::Services::DailyGoalsService> dailyGoals,
    std::shared_ptr<Scripts::DataManger::Services::QuizDataService> quiz,
    std::shared_ptr<Scripts::DataManger::Services::ClassesDataService> classes)
    : _features(std::move(features)),
      _daily(std::move(daily)),
      _dailyGoals(std::move(dailyGoals)),
      _quiz(std::move(quiz)),
      _classes(std::move(classes)) {}

engine::Task<> FeatureServicesStartUp::StartAsync() {
    if (_features->IsDailyEnabled())
        co_await StartDaily();
    // Daily goals and the quiz start only as a pair, and classes only along with them: with goals
    // and classes on but the quiz off, none of the three starts.
    if (DailyGoalsAndQuizEnabled()) {
        // The two load side by side, and classes start once both have finished.
        co_await engine::WhenAll(StartDailyGoals(), StartQuiz());
        if (_features->IsClassesEnabled())
            StartClasses();
    }
    // Registered whatever the flags say, so a service that is off now is still reached by a later
    // re-initialisation.
    GlobalReinitService::AddReinitableEntity(_daily);
    GlobalReinitService::AddReinitableEntity(_dailyGoals);
    GlobalReinitService::AddReinitableEntity(_quiz);
    GlobalReinitService::AddReinitableEntity(_classes);
    // Keeps a second StartAsync from adding the handlers twice. Dispose clears the mark, so a
    // later start can subscribe again.
    if (!_subscribed) {
        _subscribed = true;
        _features->OnFeatureStateChangedAfterFirebaseConfigFetch().Add(
            this, &FeatureServicesStartUp::OnFeatureStateChangedAfterFetch);
        _features->OnFeatureStateChangedAfterLocalReinit().Add(
            this, &FeatureServicesStartUp::OnFeatureStateChangedAfterLocalReinit);
    }
}

void FeatureServicesStartUp::ReloadAfterNewSession() {
    if (!DailyGoalsAndQuizEnabled())
        return;
    // Nothing is awaited here, so classes may start while goals and quiz are still loading, unlike
    // in StartAsync. The daily service is not reloaded.
    StartDailyGoals().Forget();
    StartQuiz().Forget();
    if (_features->IsClassesEnabled())
        StartClasses();
}

void FeatureServicesStartUp::Dispose() {
    if (!_subscribed)
        return;
    _subscribed = false;
    _features->OnFeatureStateChangedAfterFirebaseConfigFetch().Remove(
        this, &FeatureServicesStartUp::OnFeatureStateChangedAfterFetch);
    _features->OnFeatureStateChangedAfterLocalReinit().Remove(
        this, &FeatureServicesStartUp::OnFeatureStateChangedAfterLocalReinit);
}

engine::Task<> FeatureServicesStartUp::StartDaily() {
    co_await _daily->LoadLocalDataAsync();
}

engine::Task<> FeatureServicesStartUp::StartDailyGoals() {
    // This helper runs again after a new session or a fetch, so the earlier start is disposed of
    // first. The listeners are added only once the data has loaded.
    _dailyGoals->Dispose();
    co_await _dailyGoals->LoadDataAsync();
    _dailyGoals->AddListeners();
}

engine::Task<> FeatureServicesStartUp::StartQuiz() {
    _quiz->LoadData();
    co_await _quiz->LoadCachedDataAsync();
}

void FeatureServicesStartUp::StartClasses() {
    _classes->Dispose();
    _classes->LoadData();
    _classes->AddFetchRemoteListeners();
}

bool FeatureServicesStartUp::DailyGoalsAndQuizEnabled() const {
    return _features->IsDailyGoalsEnabled() && _features->IsQuizEnabled();
}

// Acts only on features switched on, and looks at each by itself: daily goals start here even if
// the quiz is off, without the pairing StartAsync asks for.
void FeatureServicesStartUp::OnFeatureStateChangedAfterFetch(FeatureType type, bool state) {
    if (!state)
        return;
    switch (type) {
        case FeatureType::DailyGoals:
            StartDailyGoals().Forget();
            break;
        case FeatureType::Books:
        case FeatureType::Quiz:
            StartQuiz().Forget();
            break;
        case FeatureType::Daily:
            StartDaily().Forget();
            break;
        case FeatureType::Classes:
            StartClasses();
            break;
    }
}

// Goals and classes load no data here; they are disposed of and get their listeners back only if
// enabled. The quiz reads its data again whatever the flag, and daily needs nothing.
void FeatureServicesStartUp::OnFeatureStateChangedAfterLocalReinit(FeatureType type, bool enabled) {
    switch (type) {
        case FeatureType::DailyGoals:
            _dailyGoals->Dispose();
            if (enabled)
                _dailyGoals->AddListeners();
            break;
        case FeatureType::Books:
        case FeatureType::Quiz:
            _quiz->LoadData();
            break;
        case FeatureType::Classes:
            _classes->Dispose();
            if (enabled)
                _classes->AddFetchRemoteListeners();
            break;
        case FeatureType::Daily:
            break;
    }
}

}  // namespace Client::Loading
