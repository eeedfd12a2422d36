#pragma once

#include <memory>
#include <string>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "services/providers/IFeaturesGroupKeys.h"
#include "services/providers/features/AFeature.h"
#include "services/reload/IGlobalReInitable.h"

namespace Client::Scripts::DataManger::Services {

// Which switchable features are on in the current game language: daily puzzles, daily goals and quizzes while
// the remote configuration holds a non-empty content group for them, classes by the remote "enableClasses".
// The states are made once, then re-read after every successful fetch and every change of language; a change
// raises one of the two events with the feature and its new state. Main thread only.
class FeaturesStateService final : public ::Client::DataManger::AppDataProvider::IFeaturesGroupKeys,
                                   public ::Client::Services::Reload::IGlobalReInitable,
                                   public engine::di::IDisposable,
                                   public std::enable_shared_from_this<FeaturesStateService> {
  public:
    using Interfaces = std::tuple<::Client::DataManger::AppDataProvider::IFeaturesGroupKeys>;

    // Registers for re-initialisation and creates the features for the current language.
    engine::Task<> InitializeAsync();
    // Follows the remote configuration's fetches until Dispose.
    void AddFetchRemoteListeners();
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;
    void Dispose() override;

    bool IsDailyEnabled() const;
    bool IsDailyGoalsEnabled() const;
    bool IsQuizEnabled() const;
    bool IsClassesEnabled() const;
    std::string DailyGroup() const;
    std::string DailyGoalsGroup() const override;
    std::string QuizGroup() const override;

    engine::Event<Data::FeatureType, bool>& OnFeatureStateChangedAfterFirebaseConfigFetch() {
        return _afterFetch;
    }
    engine::Event<Data::FeatureType, bool>& OnFeatureStateChangedAfterLocalReinit() {
        return _afterLocalReinit;
    }

  private:
    void CreateFeatures();
    void OnRemoteConfigFetchComplete(bool success);
    // Feeds daily goals and quizzes their new keys (both always); when either changed, raises both with one
    // state. Answers whether either changed.
    bool UpdatePair(engine::Event<Data::FeatureType, bool>& event);
    bool ClassesAllowed() const;

    std::string _currentKey;
    bool _isDisposed = false;
    std::unique_ptr<DailyFeature> _dailyFeature;
    std::unique_ptr<DailyGoalsFeature> _dailyGoalsFeature;
    std::unique_ptr<QuizFeature> _quizFeature;
    std::unique_ptr<ClassesFeature> _classesFeature;
    engine::Event<Data::FeatureType, bool> _afterFetch;
    engine::Event<Data::FeatureType, bool> _afterLocalReinit;
    engine::HandlerId _fetchHandler{};
};

}  // namespace Client::Scripts::DataManger::Services
