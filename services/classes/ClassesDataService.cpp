/*
 * Keeps the player's place on the class ladder in step with the remote threshold table and with
 * completed quizzes, and runs the windows that show it. The class record lives in the progress
 * service and is reached through Record(); this service holds the accepted table, the last synced
 * language and a few flags. Construct must come first, then LoadData, then
 * AddFetchRemoteListeners, after which fetches and quizzes drive the state. A promotion sets
 * _pendingPromotion, which the pop-up flow consumes, and _isGetNewClass, which shapes the progress
 * pop-up and is consumed by the badge.
 */
#include "services/classes/ClassesDataService.h"

#include <algorithm>

#include "core/tools/StringExtensions.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "model/quizzes/ClassesProgress.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "ui/audio/AudioKeys.h"
#include "ui/localization/AppLocalization.h"
#include "ui/screen/Screen.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using Orvanta::Core::Tools::Extensions::Translate;
using Orvanta::RemoteConfig::RemoteConfigManager;

namespace {

// Top of the ladder. It keeps the neighbour arithmetic in GetClassesProgressInfo from stepping
// past the end and marks the row that GetInfoData rewrites once all classes are done.
constexpr pb::ClassType kLastClass = pb::CLASS_SENIOR_MAGISTER;

// Every language of the old table is in the new one with the same classes and thresholds.
bool SameTable(const ClassesDataService::RemoteTable& old, const ClassesDataService::RemoteTable& fresh) {
    // With equal sizes and distinct names, searching in one direction is enough. The lookups go by
    // name, so a table that merely lists its languages or classes in another order counts as the
    // same.
    if (old.size() != fresh.size())
        return false;
    for (const auto& entry : old) {
        const std::string& language = entry.first;
        const auto found =
            std::find_if(fresh.begin(), fresh.end(), [&](const auto& e) { return e.first == language; });
        if (found == fresh.end() || found->second.size() != entry.second.size())
            return false;
        for (const auto& goal : entry.second) {
            const std::string& name = goal.first;
            const auto& other = found->second;
            const auto same =
                std::find_if(other.begin(), other.end(), [&](const auto& e) { return e.first == name; });
            if (same == other.end() || same->second != goal.second)
                return false;
        }
    }
    return true;
}

}  // namespace

void ClassesDataService::InjectFrom(engine::di::IObjectResolver& resolver) {
    // ResolveAll gives a list that may be empty, so a missing audio manager or tutorial module
    // becomes a null pointer that later code tests for. Of several registrations the last is used.
    auto audio = resolver.ResolveAll<Orvanta::Core::Audio::AudioManager>();
    auto tutorials = resolver.ResolveAll<GameLifecycle::Modes::ITutorialModule>();
    // The braces fill Collaborators by position, so this order must follow the order of the
    // struct's fields.
    Construct({
        resolver.Resolve<Orvanta::UI::WindowsManager>(),
        resolver.Resolve<ProgressDataService>(),
        resolver.Resolve<Tools::Classes::ClassesConfig>(),
        resolver.Resolve<IClassesQuizzes>(),
        tutorials.empty() ? nullptr : tutorials.back(),
        resolver.Resolve<IClassesFeatures>(),
        audio.empty() ? nullptr : audio.back(),
        resolver.Resolve<::Client::Analytics::WindowsAnalyticsService>(),
        ::Client::Services::Windows::ResolveWindowSource<AKnowledgeClassesWindow>(resolver),
        ::Client::Services::Windows::ResolveWindowSource<AProgressClassesPopup>(resolver),
        ::Client::Services::Windows::ResolveWindowSource<ACongratulationClassesPopup>(resolver),
    });
}

void ClassesDataService::Construct(Collaborators collaborators) {
    _c = std::move(collaborators);
}

// The mutable accessor creates the sub-message when it is absent, so even this const method can
// change the progress. The reference is not stored in a member, which keeps the service on
// whatever object ProgressData() returns at the time.
pb::ClassesProgressData& ClassesDataService::Record() const {
    return *_c.progressDataService->ProgressData().mutable_classesprogressdata();
}

// _loaded is tested first so that a query before LoadData does not create the record through
// Record().
const pb::ClassesProgressData* ClassesDataService::ProgressData() const {
    return _loaded ? &Record() : nullptr;
}

// Undoes AddFetchRemoteListeners. Without active listeners it returns before touching _c, so it
// can be called twice or before Construct.
void ClassesDataService::Dispose() {
    if (!_listening)
        return;
    _listening = false;
    RemoteConfigManager::OnFetchComplete().Remove(this, &ClassesDataService::OnRemoteFetchComplete);
    _c.quizDataService->OnCompletedQuiz().Remove(this, &ClassesDataService::OnQuizCompleted);
}

void ClassesDataService::LoadData() {
    // Called for its side effect: the progress gains an empty class record if it had none, before
    // the table is applied to it.
    Record();
    _loaded = true;
    UpdateRemoteConfigState();
}

void ClassesDataService::AddFetchRemoteListeners() {
    // A second registration would make one finished quiz count twice, so the flag blocks it until
    // Dispose clears it.
    if (_listening)
        return;
    _listening = true;
    RemoteConfigManager::OnFetchComplete().Add(this, &ClassesDataService::OnRemoteFetchComplete);
    _c.quizDataService->OnCompletedQuiz().Add(this, &ClassesDataService::OnQuizCompleted);
}

// The parameter is unused. The language is read from AppLocalization during the update, so it must
// already be switched when this runs.
engine::Task<> ClassesDataService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    LoadData();
    co_return;
}

// The feature switches are asked again on each call, so turning one off takes effect at once.
// _loaded is not part of the answer, which is why IsVisible and GetInfoAboutUser test it
// separately.
bool ClassesDataService::IsEnabled() const {
    if (!_c.featuresStateService)
        return false;
    const IClassesFeatures& features = *_c.featuresStateService;
    return features.IsClassesEnabled() && features.IsDailyGoalsEnabled() && features.IsQuizEnabled() &&
           _isSuccessValidation;
}

bool ClassesDataService::IsVisible() const {
    return IsEnabled() && _loaded && Record().userclass() != pb::CLASS_J;
}

// All or nothing: one language that is not an object, or one goal that is not a 32-bit integer,
// rejects the entire text. An empty object still yields a table, one without languages, which is
// not the same as nullopt.
std::optional<ClassesDataService::RemoteTable> ClassesDataService::ParseRemoteTable(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    try {
        const engine::json::Document document = engine::json::Parse(text);
        if (!document.is_object())
            return std::nullopt;
        RemoteTable table;
        for (const auto& [language, classes] : document.items()) {
            if (!classes.is_object())
                return std::nullopt;
            ClassGoals goals;
            for (const auto& [name, goal] : classes.items()) {
                if (!goal.is_number_integer())
                    return std::nullopt;
                // Read as 64 bits so that the range can be tested before narrowing. 99999999999,
                // for instance, is above the 32-bit maximum of 2147483647 and rejects the table
                // instead of being cut down to some other number.
                const auto value = goal.get<std::int64_t>();
                if (value < INT32_MIN || value > INT32_MAX)
                    return std::nullopt;
                goals.emplace_back(name, static_cast<std::int32_t>(value));
            }
            table.emplace_back(language, std::move(goals));
        }
        return table;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ClassesDataService::OnRemoteFetchComplete(bool success) {
    if (success)
        UpdateRemoteConfigState();
}

void ClassesDataService::UpdateRemoteConfigState() {
    const std::string text = RemoteConfigManager::GetString(REMOTE_KEY);
    std::optional<RemoteTable> table = ParseRemoteTable(text);
    // An empty text counts as no value and gets no warning. An empty object gets none either,
    // since it parses, but it is treated as absent below.
    if (!table && !text.empty())
        engine::Log::Warning(
            "[ClassesDataService] The remote class table is not languages to class names to "
            "integers; it is taken as absent.");
    if (table && !table->empty()) {
        // Must be worked out before the move below replaces the stored table.
        const bool same = _remoteConfigClasses && SameTable(*_remoteConfigClasses, *table);
        const std::string language = Orvanta::Localizations::AppLocalization::GetCurrentLanguageString();
        // Converting again would overwrite the record's thresholds for nothing.
        // _lastSyncedLanguage is set only by a finished sync, so if the first sync was skipped,
        // the next update does not stop here and tries again.
        if (same && _lastSyncedLanguage == language)
            return;
        if (!same)
            _remoteConfigClasses = std::move(table);
        // Has to be set before the sync: TrySyncRemoteProgress gives up unless IsEnabled() holds,
        // and that reads this flag.
        _isSuccessValidation = true;
        TrySyncRemoteProgress();
        return;
    }
    // A bad or missing value after a good one leaves the stored table, and with it the feature, in
    // force.
    if (_remoteConfigClasses && !_remoteConfigClasses->empty())
        return;
    _isSuccessValidation = false;
    engine::Log::Error(VALIDATION_ERROR);
}

void ClassesDataService::TrySyncRemoteProgress() {
    if (!IsEnabled() || !_remoteConfigClasses || _remoteConfigClasses->empty())
        return;
    const std::string language = Orvanta::Localizations::AppLocalization::GetCurrentLanguageString();
    const auto entry = std::find_if(_remoteConfigClasses->begin(), _remoteConfigClasses->end(),
                                    [&](const auto& e) { return e.first == language; });
    // Without an entry for this language the record keeps its thresholds, and _lastSyncedLanguage
    // stays as it was.
    if (entry == _remoteConfigClasses->end() || entry->second.empty())
        return;
    pb::ConvertClassDict(Record(), entry->second);
    _lastSyncedLanguage = language;
    Save();
}

void ClassesDataService::Save() {
    _c.progressDataService->SaveProgress();
}

// With the feature off the quiz is not counted at all. Once the ladder is finished the count still
// grows, for example from 28 to 29 in the last class, but no promotion is tried.
void ClassesDataService::OnQuizCompleted() {
    if (!IsEnabled())
        return;
    pb::ClassesProgressData& classes = Record();
    pb::AddProgressForTargetClass(classes, 1);
    if (classes.iscompleted()) {
        Save();
        return;
    }
    if (pb::IsCompletedClass(classes, classes.userclass()))
        TryPromoteClass();
}

void ClassesDataService::TryPromoteClass() {
    pb::ClassesProgressData& classes = Record();
    if (classes.iscompleted())
        return;
    if (pb::IsCompletedStepClass(classes)) {
        // Taken before GetNewClass moves userclass on, so that the analytics event can carry both
        // the old and the new class.
        const pb::ClassType oldClass = classes.userclass();
        pb::GetNewClass(classes);
        _c.windowsAnalyticsService->SendClassesUpdated(oldClass, classes.userclass());
        _pendingPromotion = true;
        _isGetNewClass = true;
    }
    // The top class has no successor, so finishing it sets iscompleted and leaves userclass alone.
    // That mark makes later calls return early, so the last congratulation is requested once.
    if (pb::IsLastClass(classes) && pb::IsCompletedLastClass(classes)) {
        _pendingPromotion = true;
        _isGetNewClass = true;
        classes.set_iscompleted(true);
    }
    Save();
}

std::string ClassesDataService::ClassName(pb::ClassType type) const {
    return _c.classesConfig->GetClassName(type);
}

ClassesIconData ClassesDataService::GetClassIconData(pb::ClassType type, bool blocked) const {
    // The two calls take opposite flags: the icon lookup wants "not blocked", the colour lookup
    // wants "blocked".
    return {_c.classesConfig->GetClassIcon(type, !blocked), _c.classesConfig->GetClassColor(type, blocked)};
}

void ClassesDataService::OpenClassesWindow(const std::function<void()>& openMenuWindowCallback) {
    if (!IsEnabled())
        return;
    AKnowledgeClassesWindow* window =
        _c.classesWindow ? _c.classesWindow->GetWindow(*_c.windowsManager) : nullptr;
    if (!window) {
        engine::Log::Error("[ClassesDataService] The classes window has no template");
        return;
    }
    // The rows run from the top class down, so the index passed with them has to be the reversed
    // one.
    window->Initialize(GetInfoData(), pb::GetReverUserClassIndex(Record()));
    _c.windowsManager->ReplaceCurrent(*window);
    if (_c.tutorialModule)
        _c.tutorialModule->CheckTutorials();
    _c.windowsAnalyticsService->SendClassesOpen();
    if (openMenuWindowCallback)
        window->OnClosed().Add(openMenuWindowCallback);
}

std::vector<ClassesInfo> ClassesDataService::GetInfoData() const {
    const pb::ClassesProgressData& classes = Record();
    const bool allAchieved = pb::IsAllClassesCompleted(classes);
    std::vector<ClassesInfo> rows;
    for (auto entry = classes.classesdata().rbegin(); entry != classes.classesdata().rend(); ++entry) {
        const auto type = static_cast<pb::ClassType>(entry->key());
        const pb::ClassInfoData& info = entry->value();
        ClassesInfo row;
        row.Name = ClassName(type);
        row.Type = type;
        row.State = info.status();
        row.Icon = GetClassIconData(type, info.status() == pb::IsBlocked);
        row.TargetValue = info.targetvalue();
        row.MaxValue = info.maxvalue();
        // With the whole ladder achieved, the top row shows the total of completed quizzes as both
        // numbers: 120 of 120, say, where the record itself holds 29 of 28.
        if (allAchieved && type == kLastClass)
            row.TargetValue = row.MaxValue = _c.quizDataService->QuantityCompletedLevels();
        rows.push_back(std::move(row));
    }
    return rows;
}

bool ClassesDataService::OpenClassesPopupByQuiz(std::function<void()> callback) {
    // A finished ladder has nothing to show unless its own congratulation is still pending. The
    // closed notice is raised here at once, so a listener waiting for the flow to end is not left
    // waiting.
    if (!IsEnabled() || (Record().iscompleted() && !_pendingPromotion)) {
        ClosePopup(nullptr);
        return false;
    }
    AProgressClassesPopup* popup =
        _c.progressPopup ? _c.progressPopup->GetWindow(*_c.windowsManager) : nullptr;
    if (!popup) {
        engine::Log::Error("[ClassesDataService] The class progress pop-up has no template");
        return false;
    }
    if (!FillProgressPopup(*popup, std::move(callback)))
        return false;
    _c.windowsManager->Open(*popup);
    return true;
}

bool ClassesDataService::FillProgressPopup(AProgressClassesPopup& popup, std::function<void()> callback) {
    const ClassesProgressInfoData data = GetClassesProgressInfo(Record().userclass());
    if (data.Title.empty())
        return false;
    popup.Initialize(data);
    // Clearing first keeps a single handler when the same pop-up instance is filled again;
    // otherwise the sound would play once per earlier filling.
    popup.OnPlaySound().RemoveAll();
    popup.OnPlaySound().Add(this, &ClassesDataService::PlaySound);
    engine::ui::Button* button = popup.ContinueButton();
    if (!button)
        return true;
    button->OnClick().RemoveAll();
    engine::Ref<AProgressClassesPopup> ref = &popup;
    button->OnClick().Add([this, ref, callback = std::move(callback)] {
        // The caller's callback runs before the pop-up is touched, and the ref is tested after it
        // in case the pop-up went away meanwhile.
        if (callback)
            callback();
        if (!ref)
            return;
        // Dropping the handlers makes the button work once per filling, so a second press neither
        // repeats the callback nor closes twice.
        if (engine::ui::Button* own = ref->ContinueButton())
            own->OnClick().RemoveAll();
        // Decided at the press, not when the pop-up was filled. The congratulation branch raises
        // no notice yet; that comes when the second pop-up closes.
        if (_pendingPromotion)
            ShowCongratulationPopup(*ref);
        else
            ClosePopup(ref.Get());
    });
    return true;
}

ClassesProgressInfoData ClassesDataService::GetClassesProgressInfo(pb::ClassType type) {
    // A record that lacks the class may not have received the table yet, so one reload is tried.
    // If the class is still missing, the empty result makes FillProgressPopup refuse.
    if (!_loaded || Record().classesdata_size() == 0 || !pb::FindClassInfo(Record(), type))
        LoadData();
    const pb::ClassInfoData* found = pb::FindClassInfo(Record(), type);
    if (!found)
        return {};
    pb::ClassType current = type;
    pb::ClassType next = type;
    // After a promotion userclass has already moved on, so the class just finished is the one
    // below. Going from J to I, type is I, current is J with 1 of 1, and next is I, drawn
    // unlocked. GetBadgeInfo clears this flag, so the pop-up must be filled before the badge is
    // read.
    if (_isGetNewClass) {
        current = type == kLastClass ? kLastClass : static_cast<pb::ClassType>(type - 1);
    } else {
        next = type == kLastClass ? kLastClass : static_cast<pb::ClassType>(type + 1);
    }
    ClassesProgressInfoData data;
    data.Title = ClassName(type);
    data.CurrentClass = GetClassIconData(current, false);
    data.NextClass = GetClassIconData(next, !_isGetNewClass);
    if (const pb::ClassInfoData* info = pb::FindClassInfo(Record(), current)) {
        data.CurrentProgress = info->targetvalue();
        data.MaxProgress = info->maxvalue();
    }
    return data;
}

void ClassesDataService::ShowCongratulationPopup(AProgressClassesPopup& progressPopup) {
    if (!_pendingPromotion)
        return;
    ACongratulationClassesPopup* popup =
        _c.congratulationPopup ? _c.congratulationPopup->GetWindow(*_c.windowsManager) : nullptr;
    // The flow still has to end with its notice, so without this window the progress pop-up is
    // closed here instead of being replaced.
    if (!popup) {
        engine::Log::Error("[ClassesDataService] The class congratulation pop-up has no template");
        ClosePopup(&progressPopup);
        return;
    }
    const pb::ClassesProgressData& classes = Record();
    const char* textKey = classes.iscompleted()             ? "highest_class_achieved"
                          : Orvanta::UI::Screen::IsTablet() ? "class_achieved_congratulation_tablet"
                                                            : "class_achieved_congratulation_mobile";
    const std::string name =
        classes.iscompleted() ? Translate("class_achieved_title") : ClassName(classes.userclass());
    CongratulationViewData data;
    data.NameClass = name;
    // The translated pattern has a placeholder for the name, which goes in wrapped in bold markup.
    data.Description = engine::Format(Translate(textKey), "<b>" + name + "</b>");
    data.Icon = _c.classesConfig->GetClassIcon(classes.userclass(), true);
    data.AdditionalColor = _c.classesConfig->GetClassColor(classes.userclass(), false);
    popup->Initialize(data);
    popup->OnPlaySound().RemoveAll();
    popup->OnPlaySound().Add(this, &ClassesDataService::PlaySound);
    if (engine::ui::Button* button = popup->ContinueButton()) {
        button->OnClick().RemoveAll();
        engine::Ref<ACongratulationClassesPopup> ref = popup;
        button->OnClick().Add([this, ref] {
            if (!ref)
                return;
            if (engine::ui::Button* own = ref->ContinueButton())
                own->OnClick().RemoveAll();
            ClosePopup(ref.Get());
        });
    }
    // Takes the progress pop-up's place without going through ClosePopup, so the whole flow yields
    // one notice. The flag is cleared after this, so the next quiz does not congratulate again.
    _c.windowsManager->ReplaceCurrent(*popup);
    _pendingPromotion = false;
}

// Closes the window, if one is given, and then raises the notice that ends the flow. Passing null
// gives the notice alone.
void ClassesDataService::ClosePopup(Orvanta::UI::BaseWindow* window) {
    if (window)
        _c.windowsManager->Close(window);
    _onClosedPopup.Invoke();
}

void ClassesDataService::PlaySound() {
    if (_c.audioManager && _c.audioManager->Sfx())
        _c.audioManager->Sfx()->Play(Orvanta::Core::Audio::AudioKeys::win, 1, 1, true);
}

BadgeInfoData ClassesDataService::GetBadgeInfo() {
    const pb::ClassType type = Record().userclass();
    BadgeInfoData info{GetClassIconData(type, false), ClassName(type), _isGetNewClass};
    // The flag was copied into info above; clearing it afterwards makes the badge report a new
    // class once.
    _isGetNewClass = false;
    return info;
}

ClassesIconData ClassesDataService::GetInfoAboutUser() const {
    if (!IsEnabled() || !_loaded)
        return {"", engine::Color::Clear()};
    return GetClassIconData(Record().userclass(), false);
}

// The rank is taken as the ClassType number itself, so it must be a value on the ladder. The
// feature switches are not consulted.
ClassesIconData ClassesDataService::GetClassInfo(std::int32_t botClassRank) const {
    return GetClassIconData(static_cast<pb::ClassType>(botClassRank), false);
}

}  // namespace Client::Scripts::DataManger::Services
