#pragma once

#include <array>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "app/notifications/NotificationSchedule.h"
#include "engine/di/ContainerBuilder.h"
#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/modes/ModesServices.h"
#include "gametools/ClientNotification.h"
#include "model/records/NotificationInfo.h"
#include "platform/notifications/Notification.h"
#include "services/quiz/IQuizNotifications.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"
#include "tutorials/data/TutorialDataService.h"

namespace Client::Managers {

// Plans every local notification of the game through the SDK's notifications manager: the weekly series
// (ids 300 to 306, repeating), the fourteen-day series (400 to 427), the quiz reminder (500), the letter
// reminder (200) and what the game's services offer (every IClientNotification source). The whole set is
// cancelled and planned afresh at each new session and after a language change, once the tutorial is done;
// nothing is planned into the night (22:00 to 10:00, local). The plan and the planning flags belong to the
// App. Main thread only.
class LocalNotificationManager : public Services::Reload::IGlobalReInitable,
                                 public GameLifecycle::Modes::ILocalNotificationManager,
                                 public Scripts::DataManger::Services::IQuizNotifications,
                                 public std::enable_shared_from_this<LocalNotificationManager> {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::ILocalNotificationManager,
                                  Scripts::DataManger::Services::IQuizNotifications>;
    using IClientNotification = Scripts::Data::Notifications::IClientNotification;
    using Dependencies =
        std::tuple<Scripts::DataManger::Services::UserDataService, Scripts::Services::HintNotificationHelper,
                   engine::di::All<IClientNotification>, Tutorials::TutorialDataService>;
    using NotificationInfo =
        Scripts::Data::Notifications::NotificationInfo<Orvanta::Notifications::Notification>;

    static constexpr std::array<std::int32_t, 7> REPEAT_IDS = {300, 301, 302, 303, 304, 305, 306};
    static constexpr const char* SCHEME = "velmora-engine";
    static constexpr const char* DEFAULT_CHANNEL_ID = "default_notification_channel_id";
    static constexpr const char* PERMISSION_SENT_KEY = "local_notification_permission_sent";
    // Milliseconds between a new session and its planning.
    static constexpr int PLANING_TIMEOUT_NEW_SESSION = 5;

    LocalNotificationManager(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
                             std::shared_ptr<Scripts::Services::HintNotificationHelper> helper,
                             std::vector<std::shared_ptr<IClientNotification>> clientNotifications = {},
                             std::shared_ptr<Tutorials::TutorialDataService> tutorial = nullptr);
    ~LocalNotificationManager() override;

    // Registers for re-initialisation; once the tutorial is completed, or when the player is not to be sent
    // into it, InitializeNotification.
    virtual void LoadData();
    // Starts the SDK's manager under the game's scheme, deletes its default channel and plans everything.
    void InitializeNotification();
    // Follows new sessions, the return from pause, the permission answer and the planning and cancel events
    // of every client source (each once, however often this is called). Dispose leaves them all.
    virtual void AddListener();
    void Dispose();
    // Plans everything, then withdraws the letter reminder.
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;

    // Clears what is shown, cancels every planned id and starts the planning, unless one is running.
    void PlaningAllNotifications();

    // The letter reminder (id 200) two hours ahead, when the helper holds a letter and a clue.
    void CreateHelperNotification() override;
    // Cancels the letter reminder when forced or when the helper holds a letter and a clue.
    void CancelHelperNotification(bool force) override;
    // The reminder of the day's quiz (id 500) thirty minutes ahead, by the quiz rule.
    void CreateQuizNotification(std::int32_t quizIndex) override;
    void CancelQuizNotification() override;

    void OnAppUnpause();
    // Raises CallPermissionEvent; the first answer on this installation is reported ("ok" or "cancel").
    void AcceptPermission(bool active);
    engine::Event<>& CallPermissionEvent() { return _callPermissionEvent; }

    // The last plan built by a planning (shared by every instance of the App).
    static const std::vector<NotificationInfo>& Plan();
    static bool IsPlaningNotificationInProgress();
    static bool IsPlaningNotificationCompleted();

  private:
    engine::Task<> PlanNewSessionAsync();
    void CreateAppNotifications();
    std::vector<NotificationInfo> ClientNotifications(IClientNotification& source) const;
    void PlanClientNotifications(IClientNotification& source);
    void CancelClientNotifications(IClientNotification& source);
    void OnNewSession();

    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
    std::shared_ptr<Scripts::Services::HintNotificationHelper> _helper;
    std::vector<std::shared_ptr<IClientNotification>> _clientNotifications;
    std::shared_ptr<Tutorials::TutorialDataService> _tutorial;
    // What the client sources' own planning sent, so that a source that cancels every second while its gift
    // is ready withdraws something only once.
    std::set<std::int32_t> _plannedClientIds;
    engine::Event<> _callPermissionEvent;
    bool _listening = false;
};

}  // namespace Client::Managers
