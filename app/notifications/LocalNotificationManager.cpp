#include "app/notifications/LocalNotificationManager.h"

#include "services/reload/GlobalReinitService.h"

namespace Client::Managers {

namespace {
constexpr const char* kHelperNotification = "notification 200 \"promt_notification\"";
constexpr const char* kQuizNotification = "notification \"quiz_notification\"";
}  // namespace

LocalNotificationManager::LocalNotificationManager(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
    std::shared_ptr<Scripts::Services::HintNotificationHelper> helper)
    : _user(std::move(user)), _helper(std::move(helper)) {}

void LocalNotificationManager::LoadData() {
    Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    if (_user->TutorialCompleted())
        _recorder.Record("InitializeNotification");
}

void LocalNotificationManager::AddListener() {
    _recorder.Record("AddListener");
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
