#pragma once

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/modes/ModesServices.h"
#include "gametools/ClientNotification.h"
#include "services/quiz/IQuizNotifications.h"
#include "services/recording/CallRecorder.h"
#include "services/reload/IGlobalReInitable.h"
#include "services/user/UserDataService.h"

namespace Client::Managers {

// The game's local notifications, with those the game's services offer (every IClientNotification source:
// its planning event re-plans that source alone, its cancel event withdraws its ids). The notification module
// is not built yet, so what would be planned, scheduled or cancelled is recorded. Main thread only.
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
                   engine::di::All<IClientNotification>>;

    LocalNotificationManager(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
                             std::shared_ptr<Scripts::Services::HintNotificationHelper> helper,
                             std::vector<std::shared_ptr<IClientNotification>> clientNotifications = {});
    ~LocalNotificationManager() override;

    // Registers for re-initialisation; once the tutorial is completed, the notifications are planned.
    virtual void LoadData();
    // Follows new sessions, the return from pause, the notification permission and the planning and cancel
    // events of every client source (each once, however often this is called).
    virtual void AddListener();
    // Leaves the client sources' events.
    void Dispose();
    engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) override;

    // The letter reminder (id 200, "promt_notification", two hours ahead), when the helper holds a letter and
    // a clue.
    void CreateHelperNotification() override;
    // Cancels the letter reminder when forced or when the helper holds a letter and a clue.
    void CancelHelperNotification(bool force) override;
    // The reminder of the day's quiz ("quiz_notification").
    void CreateQuizNotification(std::int32_t quizIndex) override;
    void CancelQuizNotification() override;

    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    void PlanClientNotifications(IClientNotification& source);
    void CancelClientNotifications(IClientNotification& source);

    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
    std::shared_ptr<Scripts::Services::HintNotificationHelper> _helper;
    std::vector<std::shared_ptr<IClientNotification>> _clientNotifications;
    // What the client sources have planned, so that a source that cancels every second while its gift is
    // ready withdraws something only once.
    std::set<Scripts::Data::Notifications::NotificationId> _plannedClientIds;
    Services::CallRecorder _recorder{"LocalNotificationManager"};
};

}  // namespace Client::Managers
