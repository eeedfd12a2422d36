/*
 * Plans the app's local notifications and passes them to NotificationsManager. A full pass cancels
 * what is pending, waits out a delay, builds the weekly, onboarding and client entries, stores
 * them as the plan and sends those still ahead, one a frame. Loading, a new session and a
 * re-initialisation start that pass, while client sources, the helper letter and the quiz reminder
 * can also be planned and cancelled on their own. The plan and its flags belong to the App and are
 * shared by its managers. A manager has to be owned by a shared_ptr, because its coroutines keep
 * it alive through shared_from_this.
 */
#include "app/notifications/LocalNotificationManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/tools/ApplicationPauseExecute.h"
#include "core/tools/SessionManager.h"
#include "core/tools/StringExtensions.h"
#include "core/tools/VersionManager.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/notifications/NotificationsManager.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::Managers {

namespace Schedule = NotificationSchedule;
using engine::DateTime;
using Orvanta::Core::Tools::Extensions::Translate;
using Orvanta::Notifications::Notification;
using Orvanta::Notifications::NotificationsManager;
using Scripts::Data::Notifications::NotificationId;

namespace {

constexpr auto HELPER_ID = static_cast<std::int32_t>(NotificationId::Helper);
constexpr auto QUIZ_ID = static_cast<std::int32_t>(NotificationId::Quiz);

// The plan and the planning flags, one set per App.
struct PlanState {
    std::vector<LocalNotificationManager::NotificationInfo> plan;
    // Set while a pass waits out its delay; a request made in that time starts no second pass.
    bool inProgress = false;
    // Set after the plan is stored and cleared when the next pass starts. Sending may still be
    // going on, as nothing waits for it.
    bool completed = false;
};

PlanState& State() {
    return engine::App::Current().Local<PlanState>();
}

bool IsRepeating(std::int32_t id) {
    const auto& ids = LocalNotificationManager::REPEAT_IDS;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether the id is cancelled as a repeating one is looked up in REPEAT_IDS, so callers pass the
// id alone.
void Cancel(std::int32_t id) {
    NotificationsManager::Instance().CancelID(id, IsRepeating(id));
}

// Joins a planned entry with its finished texts. The Data map carries the link's key and its time,
// written by the "u" pattern in the form 2024-03-05 18:30:00Z. One-time entries leave the repeat
// fields untouched.
LocalNotificationManager::NotificationInfo Info(const Schedule::PlannedNotification& planned,
                                                std::string title, std::string message) {
    Notification notification;
    notification.Id = planned.Id;
    notification.Title = std::move(title);
    notification.Message = std::move(message);
    notification.TargetTime = planned.Time;
    notification.InterruptionLevel = Notification::EnumInterruptionLevel::TimeSensitive;
    notification.Data = std::map<std::string, std::string>{{"key", planned.DataKey},
                                                           {"notification_time", planned.Time.ToString("u")}};
    if (planned.RepeatsWeekly) {
        notification.RepeatIntervalType = Notification::EnumTimeType::Weeks;
        notification.RepeatInterval = 1;
    }
    return {planned.Id, planned.Kind, planned.Time, planned.Time.Date(), std::move(notification)};
}

LocalNotificationManager::NotificationInfo Translated(const Schedule::PlannedNotification& planned) {
    return Info(planned, Translate(planned.TitleKey), Translate(planned.BodyKey));
}

// Cancels the same id first, so a resend takes the place of the pending notification.
void SendNow(const LocalNotificationManager::NotificationInfo& info) {
    Cancel(info.Id);
    NotificationsManager::Instance().SendNotification(info.Notification);
}

// Those not yet past, one a frame.
engine::Task<> SendAsync(std::vector<LocalNotificationManager::NotificationInfo> notifications) {
    // Read once, before the first frame wait, so the whole list is measured against one moment. An
    // entry due exactly then is still sent.
    const DateTime now = DateTime::Now();
    for (const auto& info : notifications) {
        if (info.Time < now)
            continue;
        SendNow(info);
        co_await engine::NextFrame();
    }
}

}  // namespace

LocalNotificationManager::LocalNotificationManager(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
    std::shared_ptr<Scripts::Services::HintNotificationHelper> helper,
    std::vector<std::shared_ptr<IClientNotification>> clientNotifications,
    std::shared_ptr<Tutorials::TutorialDataService> tutorial)
    : _user(std::move(user)),
      _helper(std::move(helper)),
      _clientNotifications(std::move(clientNotifications)),
      _tutorial(std::move(tutorial)) {}

// The events hold a plain pointer to this object, so the subscriptions have to go before it does.
LocalNotificationManager::~LocalNotificationManager() {
    Dispose();
}

void LocalNotificationManager::LoadData() {
    Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    // Where no tutorial is due (the tutorial gameplay is not offered), its end never comes to start the
    // planning, so it starts now.
    if (_user->TutorialCompleted() || (_tutorial && !_tutorial->IsNeededShowGameplayTutorial()))
        InitializeNotification();
}

void LocalNotificationManager::InitializeNotification() {
    auto& manager = NotificationsManager::Instance();
    manager.Initialize(SCHEME);
    manager.DeleteNotificationChannel(DEFAULT_CHANNEL_ID);
    PlaningAllNotifications();
}

// Removes earlier subscriptions first; otherwise a second call would make one new session plan
// twice.
void LocalNotificationManager::AddListener() {
    Dispose();
    _listening = true;
    engine::Log::Info(
        "[LocalNotificationManager] Listening to new sessions, the return from pause, the permission and " +
        std::to_string(_clientNotifications.size()) + " notification sources");
    Orvanta::Core::Tools::SessionManager::OnNewSession().Add(this, &LocalNotificationManager::OnNewSession);
    Orvanta::Core::Tools::ApplicationPauseExecute::OnApplicationUnpauseEvent().Add(
        this, &LocalNotificationManager::OnAppUnpause);
    NotificationsManager::Instance().OnPermission().Add(this, &LocalNotificationManager::AcceptPermission);
    for (const auto& source : _clientNotifications) {
        source->OnPlaningNotification().Add(this, &LocalNotificationManager::PlanClientNotifications);
        source->OnCancelNotification().Add(this, &LocalNotificationManager::CancelClientNotifications);
    }
}

// The counterpart of AddListener: an event added there has to be removed here as well. The flag
// lets a repeated call, or one from the destructor, return at once.
void LocalNotificationManager::Dispose() {
    if (!_listening)
        return;
    _listening = false;
    Orvanta::Core::Tools::SessionManager::OnNewSession().Remove(this,
                                                                &LocalNotificationManager::OnNewSession);
    Orvanta::Core::Tools::ApplicationPauseExecute::OnApplicationUnpauseEvent().Remove(
        this, &LocalNotificationManager::OnAppUnpause);
    NotificationsManager::Instance().OnPermission().Remove(this, &LocalNotificationManager::AcceptPermission);
    for (const auto& source : _clientNotifications) {
        source->OnPlaningNotification().Remove(this, &LocalNotificationManager::PlanClientNotifications);
        source->OnCancelNotification().Remove(this, &LocalNotificationManager::CancelClientNotifications);
    }
}

// The language argument is not read; the new pass simply translates its texts again. The helper's
// text was fixed when it was created, so it is cancelled here even in the case that the pass
// leaves alone.
engine::Task<> LocalNotificationManager::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    PlaningAllNotifications();
    Cancel(HELPER_ID);
    co_return;
}

void LocalNotificationManager::OnNewSession() {
    PlaningAllNotifications();
}

// Cancels at once and starts the delayed pass without waiting for it. If a pass is already
// waiting, the cancels still run and that pass builds the plan for both requests.
void LocalNotificationManager::PlaningAllNotifications() {
    auto& manager = NotificationsManager::Instance();
    manager.ClearAll();
    for (const std::int32_t id : REPEAT_IDS)
        Cancel(id);
    for (const std::int32_t id : Schedule::OnboardingIds())
        Cancel(id);
    // Disabled sources are included, so a source that was switched off loses what it had planned.
    for (const auto& source : _clientNotifications)
        for (const NotificationId id : source->GetNotificationIdsForCancel())
            Cancel(static_cast<std::int32_t>(id));
    Cancel(QUIZ_ID);
    if (!_helper->HasEmptyFields())
        Cancel(HELPER_ID);
    PlanNewSessionAsync();
}

engine::Task<> LocalNotificationManager::PlanNewSessionAsync() {
    PlanState& state = State();
    if (state.inProgress)
        co_return;
    state.inProgress = true;
    state.completed = false;
    // Keeps the manager alive through the delay, since its members are used afterwards.
    const auto self = shared_from_this();
    // Unscaled time, so a changed time scale does not stretch or shorten the wait.
    co_await engine::Delay(std::chrono::milliseconds(PLANING_TIMEOUT_NEW_SESSION),
                           engine::DelayType::UnscaledDeltaTime);
    CreateAppNotifications();
    state.inProgress = false;
    state.completed = true;
}

void LocalNotificationManager::CreateAppNotifications() {
    // Read once, so both series start from the same day even if midnight passes while the list is
    // built.
    const DateTime today = DateTime::Today();
    std::vector<NotificationInfo> plan;
    for (const auto& planned : Schedule::WeeklySeries(today))
        plan.push_back(Translated(planned));
    for (const auto& planned :
         Schedule::OnboardingSeries(today, Orvanta::Core::Tools::VersionManager::InstallDateTime()))
        plan.push_back(Translated(planned));
    for (const auto& source : _clientNotifications)
        if (source->IsEnabled())
            for (auto& info : ClientNotifications(*source))
                plan.push_back(std::move(info));
    // Copied here because the list itself is moved into SendAsync. The stored plan therefore also
    // holds entries that are skipped as already past.
    State().plan = plan;
    SendAsync(std::move(plan));
}

// Gives the source's offers as finished entries. An offer for which ScheduledTime returns nothing
// is left out, so the result can be shorter than the source's list or empty.
std::vector<LocalNotificationManager::NotificationInfo> LocalNotificationManager::ClientNotifications(
    IClientNotification& source) const {
    std::vector<NotificationInfo> notifications;
    for (const auto& offered : source.GetNotifications()) {
        const auto time =
            Schedule::ScheduledTime(offered.NotificationTime, offered.Id, source.ScheduleType());
        if (!time)
            continue;
        Schedule::PlannedNotification planned;
        planned.Id = static_cast<std::int32_t>(offered.Id);
        planned.Kind = offered.Id;
        planned.DataKey = offered.NotificationKey;
        planned.Time = *time;
        notifications.push_back(Info(planned, Translate(offered.Title), Translate(offered.Body)));
    }
    return notifications;
}

// Replans one source outside a full pass. The cancel comes before the enabled check, so a disabled
// source still loses its earlier notifications. The ids are remembered for the next cancel.
void LocalNotificationManager::PlanClientNotifications(IClientNotification& source) {
    CancelClientNotifications(source);
    if (!source.IsEnabled())
        return;
    std::vector<NotificationInfo> notifications = ClientNotifications(source);
    for (const auto& info : notifications)
        _plannedClientIds.insert(info.Id);
    SendAsync(std::move(notifications));
}

// Cancels just the ids that PlanClientNotifications remembered. erase returns 1 for a remembered
// id and 0 for another, and it also forgets the id, so a repeated call cancels nothing.
void LocalNotificationManager::CancelClientNotifications(IClientNotification& source) {
    for (const NotificationId id : source.GetNotificationIdsForCancel())
        if (_plannedClientIds.erase(static_cast<std::int32_t>(id)) > 0)
            Cancel(static_cast<std::int32_t>(id));
}

void LocalNotificationManager::CreateHelperNotification() {
    if (_helper->HasEmptyFields())
        return;
    const auto time =
        Schedule::ScheduledTime(DateTime::Now() + engine::TimeSpan::FromHours(2), NotificationId::Helper, "");
    // With no time available, a helper notification sent earlier stays as it is.
    if (!time)
        return;
    // The upper bound is excluded: with three titles the pick is 0, 1 or 2. The same index is used
    // for title and body, so the two key lists have to match entry by entry.
    const auto pick = static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(Schedule::LETTER_TITLE_KEYS.size())));
    const std::string titleKey = Schedule::LETTER_TITLE_KEYS[pick];
    const std::string bodyKey = Schedule::LETTER_BODY_KEYS[pick];
    const std::string body = Translate(bodyKey);
    std::string message;
    try {
        // Reading the question without a test relies on the HasEmptyFields check at the top.
        message = engine::Format(body, engine::ToUtf8(_helper->Letter()), *_helper->Question());
    } catch (const engine::ArgumentError& error) {
        engine::Log::Warning(
            "[LocalNotificationManager] The text of " + bodyKey +
            " is not a format of the letter and the clue; it is sent as it is: " + error.what());
        message = body;
    }
    Schedule::PlannedNotification planned;
    planned.Id = HELPER_ID;
    planned.Kind = NotificationId::Helper;
    planned.DataKey = titleKey;
    planned.Time = *time;
    Cancel(HELPER_ID);
    SendNow(Info(planned, Translate(titleKey), std::move(message)));
}

// Without force, the helper is cancelled only while its fields are filled in; force drops that
// condition.
void LocalNotificationManager::CancelHelperNotification(bool force) {
    if (force || !_helper->HasEmptyFields())
        Cancel(HELPER_ID);
}

// Asks for a reminder 30 minutes ahead, so at 18:10 for 18:40. The earlier reminder is cancelled
// only once a time is found.
void LocalNotificationManager::CreateQuizNotification(std::int32_t quizIndex) {
    const auto time = Schedule::ScheduledTime(DateTime::Now() + engine::TimeSpan::FromMinutes(30),
                                              NotificationId::Quiz, "");
    if (!time)
        return;
    CancelQuizNotification();
    SendAsync({Translated(Schedule::QuizReminder(quizIndex, *time))});
}

void LocalNotificationManager::CancelQuizNotification() {
    Cancel(QUIZ_ID);
}

void LocalNotificationManager::OnAppUnpause() {
    NotificationsManager::Instance().ClearAll();
    // The manager is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would vanish with this temporary lambda during the frame wait.
    [](std::shared_ptr<LocalNotificationManager> self) -> engine::Task<> {
        co_await engine::NextFrame();
        if (!self->_helper->HasEmptyFields())
            Cancel(HELPER_ID);
    }(shared_from_this());
}

// Each answer is passed on through the event, but analytics hears of the first alone, as the
// stored key stops later ones. The argument is ignored; the reported result is read from the
// manager.
void LocalNotificationManager::AcceptPermission(bool) {
    _callPermissionEvent.Invoke();
    if (engine::PlayerPrefs::HasKey(PERMISSION_SENT_KEY))
        return;
    engine::PlayerPrefs::SetInt(PERMISSION_SENT_KEY, 1);
    Orvanta::Analytics::AnalyticsManager::SendNotificationPermissionAction(
        NotificationsManager::Instance().IsNotificationsAllowed() ? "ok" : "cancel");
}

// Refers to the App's own list, which the next pass replaces, so a caller that needs it longer has
// to copy it.
const std::vector<LocalNotificationManager::NotificationInfo>& LocalNotificationManager::Plan() {
    return State().plan;
}

bool LocalNotificationManager::IsPlaningNotificationInProgress() {
    return State().inProgress;
}

bool LocalNotificationManager::IsPlaningNotificationCompleted() {
    return State().completed;
}

}  // namespace Client::Managers
