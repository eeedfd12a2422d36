#include "app/notifications/LocalNotificationManager.h"

#include <string>
#include <utility>

#include "services/reload/GlobalReinitService.h"

namespace Client::Managers {

namespace {
constexpr const char* kHelperNotification = "notification 200 \"promt_notification\"";
constexpr const char* kQuizNotification = "notification \"quiz_notification\"";
}  // namespace

LocalNotificationManager::LocalNotificationManager(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
    std::shared_ptr<Scripts::Services::HintNotificationHelper> helper,
    std::vector<std::shared_ptr<IClientNotification>> clientNotifications)
    : _user(std::move(user)),
      _helper(std::move(helper)),
      _clientNotifications(std::move(clientNotifications)) {}

LocalNotificationManager::~LocalNotificationManager() {
    Dispose();
}

void LocalNotificationManager::LoadData() {
    Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    if (_user->TutorialCompleted())
        _recorder.Record("InitializeNotification");
}

void LocalNotificationManager::AddListener() {
    _recorder.Record("AddListener");
    Dispose();
    for (const auto& source : _clientNotifications) {
        source->OnPlaningNotification().Add(this, &LocalNotificationManager::PlanClientNotifications);
        source->OnCancelNotification().Add(this, &LocalNotificationManager::CancelClientNotifications);
    }
}

void LocalNotificationManager::Dispose() {
    for (const auto& source : _clientNotifications) {
        source->OnPlaningNotification().Remove(this, &LocalNotificationManager::PlanClientNotifications);
        source->OnCancelNotification().Remove(this, &LocalNotificationManager::CancelClientNotifications);
    }
}

void LocalNotificationManager::PlanClientNotifications(IClientNotification& source) {
    CancelClientNotifications(source);
    if (!source.IsEnabled())
        return;
    for (const auto& notification : source.GetNotifications()) {
        _plannedClientIds.insert(notification.Id);
        _recorder.Record("Schedule notification " + std::to_string(static_cast<int>(notification.Id)) +
                         " \"" + notification.NotificationKey + "\" at " +
                         notification.NotificationTime.ToString("yyyy-MM-dd HH:mm:ss"));
    }
}

void LocalNotificationManager::CancelClientNotifications(IClientNotification& source) {
    for (auto id : source.GetNotificationIdsForCancel())
        if (_plannedClientIds.erase(id) > 0)
            _recorder.Record("Cancel notification " + std::to_string(static_cast<int>(id)));
}

engine::Task<> LocalNotificationManager::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    _recorder.Record("PlaningAllNotifications");
    co_return;
}

void LocalNotificationManager::CreateHelperNotification() {
    if (_helper->HasEmptyFields())
        return;
    CancelHelperNotification(true);
    _recorder.Record(std::string("Schedule ") + kHelperNotification + " in 2 hours");
}

void LocalNotificationManager::CancelHelperNotification(bool force) {
    if (force || !_helper->HasEmptyFields())
        _recorder.Record(std::string("Cancel ") + kHelperNotification);
}

void LocalNotificationManager::CreateQuizNotification(std::int32_t quizIndex) {
    CancelQuizNotification();
    _recorder.Record(std::string("Schedule ") + kQuizNotification + " for quiz " + std::to_string(quizIndex));
}

void LocalNotificationManager::CancelQuizNotification() {
    _recorder.Record(std::string("Cancel ") + kQuizNotification);
}

}  // namespace Client::Managers
