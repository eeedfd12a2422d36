#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Quizzes.pb.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/modes/IQuizClasses.h"
#include "gameplay/modes/ModesServices.h"
#include "gametools/ClassesConfig.h"
#include "gametools/WindowsAnalyticsService.h"
#include "services/classes/AClassesWindows.h"
#include "services/classes/ClassesServices.h"
#include "services/classes/ClassesViewData.h"
#include "services/progress/ProgressDataService.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/windows/IWindowSource.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// The knowledge classes: a ladder of nineteen classes climbed by completed quizzes, each with a threshold
// that the remote "classesConfig" gives per language. The player's class progress lives in the live progress
// (its ClassesProgressData). The service counts quizzes, promotes, opens the classes window, runs the
// pop-ups after a quiz and gives the badge and the leaderboard their class emblems. Main thread only.
class ClassesDataService : public ::Client::Services::Reload::IGlobalReInitable,
                           public ::Client::GameLifecycle::Modes::IQuizClasses,
                           public engine::di::IInjectable {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Modes::IQuizClasses>;

    static constexpr const char* REMOTE_KEY = "classesConfig";
    static constexpr const char* VALIDATION_ERROR =
        "[ClassesDataService] Remote config classes validation failed. Data is null or empty.";

    // A remote table: language code to (class display name, threshold), in the text's order.
    using ClassGoals = std::vector<std::pair<std::string, std::int32_t>>;
    using RemoteTable = std::vector<std::pair<std::string, ClassGoals>>;

    // The collaborators, in the order the container supplies them.
    struct Collaborators {
        std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager;
        std::shared_ptr<ProgressDataService> progressDataService;
        std::shared_ptr<Tools::Classes::ClassesConfig> classesConfig;
        std::shared_ptr<IClassesQuizzes> quizDataService;
        std::shared_ptr<GameLifecycle::Modes::ITutorialModule> tutorialModule;
        std::shared_ptr<IClassesFeatures> featuresStateService;
        std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager;
        std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService;
        std::shared_ptr<::Client::Services::Windows::IWindowSource<AKnowledgeClassesWindow>> classesWindow;
        std::shared_ptr<::Client::Services::Windows::IWindowSource<AProgressClassesPopup>> progressPopup;
        std::shared_ptr<::Client::Services::Windows::IWindowSource<ACongratulationClassesPopup>>
            congratulationPopup;
    };

    ClassesDataService() = default;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(Collaborators collaborators);

    virtual void Dispose();
    // Takes the class record of the live progress (a new one when it has none) and applies the remote table.
    virtual void LoadData();
    // Follows the remote configuration's fetches and the completed quizzes until Dispose.
    virtual void AddFetchRemoteListeners();
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;

    // The classes, daily-goals and quiz features are on and a remote table was accepted.
    bool IsEnabled() const override;
    // Enabled, and the player has a class above the first.
    bool IsVisible() const;

    void UpdateRemoteConfigState();
    void OnQuizCompleted();
    void TryPromoteClass();

    // Opens the classes window (which leads back through openMenuWindowCallback) only while enabled.
    void OpenClassesWindow(const std::function<void()>& openMenuWindowCallback);
    std::vector<ClassesInfo> GetInfoData() const;
    // Shows the class progress after a quiz; true when a pop-up opened. callback runs on its continue.
    bool OpenClassesPopupByQuiz(std::function<void()> callback);
    // The quiz's win: the pop-up after a quiz, closed once per flow through OnClosedPopup.
    bool OpenProgressPopupAfterQuiz(std::function<void()> onAction) override {
        return OpenClassesPopupByQuiz(std::move(onAction));
    }
    engine::Event<>& OnProgressPopupClosed() override { return _onClosedPopup; }
    ClassesProgressInfoData GetClassesProgressInfo(com::orvanta::quintavo::ClassType type);

    // The badge's content; a new class is reported once.
    BadgeInfoData GetBadgeInfo();
    // The player's emblem while enabled, else an empty one.
    ClassesIconData GetInfoAboutUser() const;
    // The emblem of a generated opponent's class.
    ClassesIconData GetClassInfo(std::int32_t botClassRank) const;
    ClassesIconData GetClassIconData(com::orvanta::quintavo::ClassType type, bool blocked) const;

    // The remote table a text describes: languages to class names to integers; none for any other shape.
    static std::optional<RemoteTable> ParseRemoteTable(const std::string& text);

    // The class record in use: the live progress's; null before the first load.
    const com::orvanta::quintavo::ClassesProgressData* ProgressData() const;
    bool PendingPromotion() const { return _pendingPromotion; }
    bool IsGetNewClass() const { return _isGetNewClass; }
    bool IsSuccessValidation() const { return _isSuccessValidation; }
    engine::Event<>& OnClosedPopup() { return _onClosedPopup; }

  private:
    com::orvanta::quintavo::ClassesProgressData& Record() const;
    void TrySyncRemoteProgress();
    void Save();
    void OnRemoteFetchComplete(bool success);
    bool FillProgressPopup(AProgressClassesPopup& popup, std::function<void()> callback);
    void ShowCongratulationPopup(AProgressClassesPopup& progressPopup);
    void ClosePopup(Orvanta::UI::BaseWindow* window);
    void PlaySound();
    std::string ClassName(com::orvanta::quintavo::ClassType type) const;

    Collaborators _c;
    std::optional<RemoteTable> _remoteConfigClasses;
    std::optional<std::string> _lastSyncedLanguage;
    bool _loaded = false;
    bool _pendingPromotion = false;
    bool _isGetNewClass = false;
    bool _isSuccessValidation = false;
    bool _listening = false;
    engine::Event<> _onClosedPopup;
};

}  // namespace Client::Scripts::DataManger::Services
