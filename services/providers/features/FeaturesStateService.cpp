/*
 * Holds the state of the daily, daily goals, quiz and classes features and announces changes.
 * InitializeAsync builds them from the remote configuration for the current language; afterwards a
 * completed fetch or a change of language reads the values again. Both paths share UpdatePair,
 * which treats daily goals and quiz as one unit, but raise separate events. The features must
 * exist before either path runs.
 */
#include "services/providers/features/FeaturesStateService.h"

#include "gametools/RemoteConfigHelper.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/reload/GlobalReinitService.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {

using ::Client::Tools::RemoteConfigHelper;
using Data::FeatureType;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

constexpr const char* kEnableClassesKey = "enableClasses";

bool HasGroup(const std::string& group) {
    return !group.empty();
}

}  // namespace

// Registers the service for reinitialization through shared_from_this, so the object must already
// be owned by a shared pointer.
engine::Task<> FeaturesStateService::InitializeAsync() {
    ::Client::Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    CreateFeatures();
    co_return;
}

void FeaturesStateService::CreateFeatures() {
    // Kept for later fetches, which read the group keys of this language until ReInit replaces it.
    _currentKey = Orvanta::Localizations::AppLocalization::GetCurrentLanguageString();
    _dailyFeature = std::make_unique<DailyFeature>(RemoteConfigHelper::GetDailyGroupKey(_currentKey));
    _dailyGoalsFeature =
        std::make_unique<DailyGoalsFeature>(RemoteConfigHelper::GetDailyGoalsGroupKey(_currentKey));
    _quizFeature = std::make_unique<QuizFeature>(RemoteConfigHelper::GetQuizGroupKey(_currentKey));
    _classesFeature = std::make_unique<ClassesFeature>(RemoteConfigManager::GetBool(kEnableClassesKey));
}

void FeaturesStateService::AddFetchRemoteListeners() {
    // The handle is kept so that Dispose can take this listener off again.
    _fetchHandler =
        RemoteConfigManager::OnFetchComplete().Add(this, &FeaturesStateService::OnRemoteConfigFetchComplete);
}

void FeaturesStateService::OnRemoteConfigFetchComplete(bool success) {
    // A failed fetch leaves the held values as they are and raises no event.
    if (!success)
        return;
    // The new key is stored before the event is raised, so IsDailyEnabled already answers for it.
    if (_dailyFeature->TrySetNewValue(RemoteConfigHelper::GetDailyGroupKey(_currentKey)))
        _afterFetch.Invoke(FeatureType::Daily, IsDailyEnabled());
    UpdatePair(_afterFetch);
    // Read after UpdatePair, because the answer depends on the quiz and daily goals keys just
    // stored.
    const bool classes = ClassesAllowed();
    if (_classesFeature->TrySetNewValue(classes))
        _afterFetch.Invoke(FeatureType::Classes, classes);
}

engine::Task<> FeaturesStateService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    // The caller has already switched the language.
    _currentKey = Orvanta::Localizations::AppLocalization::GetCurrentLanguageString();
    // The answer is not used: on this path a new daily key is stored without an event.
    _dailyFeature->TrySetNewValue(RemoteConfigHelper::GetDailyGroupKey(_currentKey));
    // Classes are worked out again only when the pair changed. Their event then follows even if
    // their own flag stayed the same.
    if (UpdatePair(_afterLocalReinit)) {
        const bool classes = ClassesAllowed();
        _classesFeature->TrySetNewValue(classes);
        _afterLocalReinit.Invoke(FeatureType::Classes, classes);
    }
    co_return;
}

bool FeaturesStateService::UpdatePair(engine::Event<FeatureType, bool>& event) {
    const std::string goals = RemoteConfigHelper::GetDailyGoalsGroupKey(_currentKey);
    // Both updates run before the results are combined; joining the calls with || would skip the
    // quiz update whenever the goals key had changed.
    const bool goalsChanged = _dailyGoalsFeature->TrySetNewValue(goals);
    const bool quizChanged = _quizFeature->TrySetNewValue(RemoteConfigHelper::GetQuizGroupKey(_currentKey));
    if (!goalsChanged && !quizChanged)
        return false;
    // One shared answer for both features: with goals "a" and an empty quiz key, both events carry
    // false, although the goals feature alone is on.
    const bool enabled = HasGroup(goals) && IsQuizEnabled();
    event.Invoke(FeatureType::DailyGoals, enabled);
    event.Invoke(FeatureType::Quiz, enabled);
    return true;
}

// Classes need the remote flag and both features of the pair; one empty key is enough to refuse
// them.
bool FeaturesStateService::ClassesAllowed() const {
    return RemoteConfigManager::GetBool(kEnableClassesKey) && IsQuizEnabled() && IsDailyGoalsEnabled();
}

void FeaturesStateService::Dispose() {
    // Makes a second call do nothing, so the listener is removed once.
    if (_isDisposed)
        return;
    _isDisposed = true;
    RemoteConfigManager::OnFetchComplete().Remove(_fetchHandler);
}

// Answers false until CreateFeatures has run, so it can be asked at any time; the three queries
// below do the same.
bool FeaturesStateService::IsDailyEnabled() const {
    return _dailyFeature && _dailyFeature->IsEnabled();
}

bool FeaturesStateService::IsDailyGoalsEnabled() const {
    return _dailyGoalsFeature && _dailyGoalsFeature->IsEnabled();
}

bool FeaturesStateService::IsQuizEnabled() const {
    return _quizFeature && _quizFeature->IsEnabled();
}

bool FeaturesStateService::IsClassesEnabled() const {
    return _classesFeature && _classesFeature->IsEnabled();
}

// No feature yet, an absent key and an empty key all read as "", so the caller cannot tell them
// apart.
std::string FeaturesStateService::DailyGroup() const {
    return _dailyFeature ? _dailyFeature->GroupKey().value_or("") : "";
}

std::string FeaturesStateService::DailyGoalsGroup() const {
    return _dailyGoalsFeature ? _dailyGoalsFeature->GroupKey().value_or("") : "";
}

std::string FeaturesStateService::QuizGroup() const {
    return _quizFeature ? _quizFeature->GroupKey().value_or("") : "";
}

}  // namespace Client::Scripts::DataManger::Services
