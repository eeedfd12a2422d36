/*
 * Keeps the day's leaderboard record inside the progress data and turns it into the rows, places
 * and window the player sees. LoadData starts the day, after which AddListener lets completed
 * themes and the passing seconds change the record; each such change is saved, and the bot rows
 * are rebuilt from the record whenever the bots change. OpenLeaderboardWindow wires the window,
 * fills it from that state and then shows it, and the wiring is undone when the window closes or
 * is destroyed. The collaborators must be set by InjectFrom or Construct before anything else is
 * called.
 */
#include "services/leaderboard/LeaderboardDataService.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/tools/MainTimer.h"
#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"
#include "gameplay/settings/ChangeUserNamePopup.h"
#include "gametools/EnumExtensions.h"
#include "model/leaderboard/LeaderboardTime.h"
#include "services/reload/GlobalReinitService.h"
#include "ui/audio/AudioKeys.h"

namespace Client::Scripts::DataManger::Services {

namespace pb = com::orvanta::quintavo;
using ::Client::DataManger::AppDataProvider::BotsDataProvider;
using ::Client::Tools::Extensions::GetRankByTopics;
using Orvanta::Core::Tools::MainTimer;
using Orvanta::Core::Tools::NetworkConnectionChecker;
using Orvanta::Core::Tools::Extensions::Translate;
using pb::LeaderboardPlayerData;

namespace {

// The leagues in screen order.
constexpr std::array<pb::RankType, 3> kLeagues = {pb::RANG_GOLD, pb::RANG_SILVER, pb::RANG_BRONZE};

}  // namespace

void LeaderboardDataService::InjectFrom(engine::di::IObjectResolver& resolver) {
    // Audio is optional: with several managers the last one is used, and with none the pointer
    // stays null, which PlayClick tests.
    auto audio = resolver.ResolveAll<Orvanta::Core::Audio::AudioManager>();
    Construct({
        resolver.Resolve<Orvanta::UI::WindowsManager>(),
        resolver.Resolve<UserDataService>(),
        resolver.Resolve<ProgressDataService>(),
        resolver.Resolve<BotsDataProvider>(),
        resolver.Resolve<ClassesDataService>(),
        resolver.Resolve<ILeaderboardThemes>(),
        resolver.Resolve<Game::ISettingsService>(),
        resolver.Resolve<IGameStarter>(),
        resolver.Resolve<::Client::Scripts::Services::IAlertPopups>(),
        resolver.Resolve<Analytics::WindowsAnalyticsService>(),
        audio.empty() ? nullptr : audio.back(),
        resolver.Resolve<Orvanta::Ads::IAdsController>(),
        ::Client::Services::Windows::ResolveWindowSource<ALeaderboardWindow>(resolver),
    });
}

void LeaderboardDataService::Construct(Collaborators collaborators) {
    _c = std::move(collaborators);
}

// The mutable accessor creates the sub-message when it is absent, whereas Record only reads. Both
// fetch it anew on each call, so a switch of the live progress needs no update here.
pb::LeaderBoardDataProgress& LeaderboardDataService::Progress() {
    return *_c.progressDataService->ProgressData().mutable_leaderboarddata();
}

const pb::LeaderBoardDataProgress& LeaderboardDataService::Record() const {
    return _c.progressDataService->ProgressData().leaderboarddata();
}

// Registering uses shared_from_this, so the service must already be owned by a shared_ptr when
// this runs.
void LeaderboardDataService::LoadData() {
    ::Client::Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    if (!Progress().has_user())
        Progress().mutable_user();
    StartNewDay();
}

void LeaderboardDataService::AddListener() {
    // A second subscription would run CompletedTheme twice for one theme and so count its topic
    // and score twice.
    if (_listening)
        return;
    _listening = true;
    _c.themesDataService->OnCompletedTheme().Add(this, &LeaderboardDataService::CompletedTheme);
    MainTimer::EveryRealtimeSecondTime().Add(this, &LeaderboardDataService::CheckingForNewDay);
}

void LeaderboardDataService::Dispose() {
    if (!_listening)
        return;
    _listening = false;
    _c.themesDataService->OnCompletedTheme().Remove(this, &LeaderboardDataService::CompletedTheme);
    MainTimer::EveryRealtimeSecondTime().Remove(this, &LeaderboardDataService::CheckingForNewDay);
}

engine::Task<> LeaderboardDataService::ReInit(Orvanta::Localizations::SystemLanguageOrvanta) {
    if (!Progress().has_user())
        Progress().mutable_user();
    // The bot names in the cached rows are translated text, so going through StartNewDay also
    // rebuilds them after a language change, even when the day is the same.
    StartNewDay();
    co_return;
}

// Can be called at any time of the day. On the same date the player's score and the existing bots
// are kept, and only the cached rows are rebuilt and the record saved.
void LeaderboardDataService::StartNewDay() {
    const engine::DateTime today = engine::DateTime::Today();
    _nextDay = today.AddDays(1);
    pb::LeaderBoardDataProgress& record = Progress();
    // Only the dates are compared, and for inequality, so a clock set back to an earlier day also
    // starts a new board.
    if (today.Date() != pb::LastUpdateLocal(record).Date()) {
        // Clearing drops the bots as well, which makes the check below create new ones. It has to
        // come first, so that they are created against the new day's score of 0 and not
        // yesterday's.
        record.Clear();
        record.mutable_user();
        pb::SetLastUpdateLocal(record, today);
    }
    if (record.bots_size() == 0)
        for (pb::LeaderBoardBotData& bot : _c.botsDataProvider->CreateBots(MAX_BOTS, record.user().score()))
            *record.add_bots() = std::move(bot);
    AddBotsInTable();
    Save();
}

void LeaderboardDataService::CheckingForNewDay() {
    // One second before midnight the difference is still positive and nothing happens; at midnight
    // it is zero and the day starts. StartNewDay then moves _nextDay on by a day, so the following
    // ticks do nothing.
    if ((_nextDay - engine::DateTime::Now()).Ticks() <= 0)
        StartNewDay();
}

void LeaderboardDataService::CompletedTheme() {
    pb::LeaderBoardUserData& user = *Progress().mutable_user();
    // The count goes up first because the rank and the gain both depend on the new value. For the
    // third theme, topics go from 2 to 3, the rank is that of 3 topics and the score grows by
    // GetScore(3).
    user.set_currenttopics(user.currenttopics() + 1);
    user.set_rank(GetRankByTopics(user.currenttopics()));
    user.set_score(user.score() + GetScore(user.currenttopics()));
    // Stays set until GetPlaceUser reads it, so the change can be shown later.
    _isAnimated = true;
    if (_c.botsDataProvider->IsNeededMoveBots(pb::LastUpdateLocal(Progress()), Progress().bots())) {
        MoveBots();
        // The rows follow the bots at once, so the next screen never shows them stale.
        AddBotsInTable();
    }
    Save();
}

// Changes the record only: callers must rebuild the rows with AddBotsInTable and save. The time
// written here is the same field whose date StartNewDay compares.
void LeaderboardDataService::MoveBots() {
    pb::LeaderBoardDataProgress& record = Progress();
    pb::SetLastUpdateLocal(record, engine::DateTime::Now());
    _c.botsDataProvider->UpdateBotsProgress(*record.mutable_bots(), record.user().score());
}

void LeaderboardDataService::AddBotsInTable() {
    _cacheBotsData.clear();
    for (const pb::LeaderBoardBotData& bot : Record().bots()) {
        LeaderboardPlayerData row;
        row.PlayerShortClassIcon = _c.classesDataService->GetClassInfo(bot.classrank());
        // The bot's id completes the localization key, so id 3 gives "bot_3", which is then
        // translated.
        row.PlayerName = Translate(engine::Format(NAME_BOT, bot.id()));
        row.CurrentTopics = bot.currenttopics();
        // The score shown is worked out from the bot's topics, so the two cannot disagree in a
        // row.
        row.PlayerScore = GetScoreForTopics(bot.currenttopics());
        row.IsBot = true;
        _cacheBotsData.push_back(std::move(row));
    }
}

void LeaderboardDataService::Save() {
    _c.progressDataService->SaveProgress();
}

// More than a getter: when the bots are due to move, it moves them, rebuilds the rows and saves
// before returning a copy of the cache.
std::vector<LeaderboardPlayerData> LeaderboardDataService::GetLeaderboardBots() {
    if (_c.botsDataProvider->IsNeededMoveBots(pb::LastUpdateLocal(Progress()), Progress().bots())) {
        MoveBots();
        AddBotsInTable();
        Save();
    }
    return _cacheBotsData;
}

LeaderboardPlayerData LeaderboardDataService::GetUserRankAndInfo() {
    LeaderboardPlayerData row;
    row.PlayerShortClassIcon = _c.classesDataService->GetInfoAboutUser();
    row.PlayerName = _c.userDataService->UserName();
    row.CurrentTopics = Record().user().currenttopics();
    row.PlayerScore = Record().user().score();
    row.IsBot = false;
    return row;
}

LeaderboardDataService::Table LeaderboardDataService::GetSortedLeaderboardData(
    const std::vector<LeaderboardPlayerData>& bots, const LeaderboardPlayerData& user,
    pb::RankType userRank) {
    Table table;
    // Indexing creates the entry, so a league without any rows is still present in the table as an
    // empty list.
    for (pb::RankType league : kLeagues)
        table[league];
    // The player goes where the stored rank says, while each bot's league is derived from its
    // topics.
    table[userRank].push_back(user);
    for (const LeaderboardPlayerData& bot : bots)
        table[GetRankByTopics(bot.CurrentTopics)].push_back(bot);
    // The counter runs on across the leagues. With two rows in gold and three in silver, gold gets
    // places 1 and 2, silver 3 to 5, and bronze starts at 6.
    std::int32_t place = 1;
    for (pb::RankType league : kLeagues) {
        std::vector<LeaderboardPlayerData>& rows = table[league];
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LeaderboardPlayerData& a, const LeaderboardPlayerData& b) {
                             if (a.PlayerScore != b.PlayerScore)
                                 return a.PlayerScore > b.PlayerScore;
                             // On equal scores the player comes before a bot. Two bots with equal
                             // scores compare as equivalent, and the stable sort keeps them in
                             // their incoming order.
                             return !a.IsBot && b.IsBot;
                         });
        for (LeaderboardPlayerData& row : rows)
            row.Place = place++;
    }
    return table;
}

LeaderboardDataService::Table LeaderboardDataService::GetLeaderboardTable() {
    const std::vector<LeaderboardPlayerData> bots = GetLeaderboardBots();
    return GetSortedLeaderboardData(bots, GetUserRankAndInfo(), Record().user().rank());
}

PlaceViewData LeaderboardDataService::GetPlaceUser() {
    const std::int32_t topics = Record().user().currenttopics();
    // With 3 topics and an unshown change, the previous count is 2: LastScore is the score less
    // GetScore(3) and LastPlace the league of 2 topics. After the first theme the previous count
    // is 0, and so is LastScore.
    const std::int32_t previous = topics - (_isAnimated ? 1 : 0);
    PlaceViewData data;
    data.IsAnimated = _isAnimated;
    data.TargetScore = Record().user().score();
    data.TargetPlace = GetRankByTopics(topics);
    data.LastScore = previous != 0 ? Record().user().score() - GetScore(topics) : 0;
    data.LastPlace = GetRankByTopics(previous);
    // Reading uses the change up: a second call reports no animation until another theme is
    // completed.
    _isAnimated = false;
    return data;
}

void LeaderboardDataService::OpenLeaderboardWindow(Data::Place place, bool isProgress,
                                                   std::function<void()> openPreviousWindow,
                                                   const LeaderboardAnalyticsParams& analyticsParams) {
    _isProgress = isProgress;
    _level =
        static_cast<std::int64_t>(_c.progressDataService->ProgressData().totalcompletedthemeslevels()) + 1;
    ALeaderboardWindow* window =
        _c.leaderboardWindow ? _c.leaderboardWindow->GetWindow(*_c.windowsManager) : nullptr;
    if (!window) {
        engine::Log::Error("[LeaderboardDataService] The leaderboard window has no template");
        return;
    }
    _leaderboardWindow = window;
    InitializeLeaderboardWindow(*window, place, std::move(openPreviousWindow));

    ALeaderboardWindow::ViewParams params;
    params.currentLevel = _level;
    params.wasStarted = _isProgress;
    params.leaderboardData = GetLeaderboardTable();
    params.userRank = Record().user().rank();
    // The player is the one row that is not a bot, whatever its name.
    const std::vector<LeaderboardPlayerData>& league = params.leaderboardData[params.userRank];
    const auto player =
        std::find_if(league.begin(), league.end(), [](const auto& row) { return !row.IsBot; });
    params.placeInRank = player == league.end() ? 0 : static_cast<std::int32_t>(player - league.begin()) + 1;
    params.IsVisible = _c.classesDataService->IsVisible();
    // The place over all leagues, unlike placeInRank. For a player second in silver behind two
    // gold rows, placeInRank is 2 and this is 4.
    const std::int32_t totalPosition = player == league.end() ? 0 : player->Place;

    // The window is wired and filled before it replaces the current one, so it never appears with
    // empty content.
    window->Initialize(params);
    _c.windowsManager->ReplaceCurrent(*window);

    if (place == Data::Place::MenuWindow)
        _c.windowsAnalyticsService->SendLeaderboardWindowShowWithoutThemeParams(
            MapPlaceToString(place), params.userRank, params.placeInRank, totalPosition);
    else
        _c.windowsAnalyticsService->SendLeaderboardWindowShowWithThemeParams(
            analyticsParams.ThemeName, analyticsParams.ThemeID, analyticsParams.LevelID,
            analyticsParams.Level, analyticsParams.LevelTotalMode, MapPlaceToString(place), params.userRank,
            params.placeInRank, totalPosition);
}

void LeaderboardDataService::InitializeLeaderboardWindow(ALeaderboardWindow& window, Data::Place place,
                                                         std::function<void()> openPreviousWindow) {
    // The clean-up below leaves this event alone, so a window used again still has the handler of
    // its last opening. Without the removal one press would open the pop-up repeatedly.
    window.OnChangeNameButtonClick().RemoveAll();
    window.OnChangeNameButtonClick().Add([this] {
        PlayClick();
        OpenChangeNamePopup();
    });
    engine::ui::Button* play = window.PlayButton();
    engine::ui::Button* back = window.BackButton();
    engine::ui::Button* settings = window.SettingsButton();
    if (play)
        play->OnClick().Add([this] { StartGameFromWindow(); });

    // In the gameplay flow the player cannot go back from here. The empty handler is needed
    // because the window closes on the system back button when that event has no listeners.
    if (place == Data::Place::LeaderboardInGameplayFlow) {
        if (back)
            back->GetGameObject().SetActive(false);
        if (settings)
            settings->OnClick().Add([this] { OpenSettingsFromGameplayFlow(); });
        // The system back button does nothing here.
        window.OnSystemBackButtonClick().Add([] {});
    } else {
        // The callback is captured by value because the handlers outlive this call.
        auto close = [this, place, openPreviousWindow] { CloseWindow(place, openPreviousWindow); };
        if (back) {
            // An earlier opening from the gameplay flow may have hidden the button on this same
            // window.
            back->GetGameObject().SetActive(true);
            back->OnClick().Add(close);
        }
        window.OnSystemBackButtonClick().Add(close);
        if (settings)
            settings->OnClick().Add([this] {
                PlayClick();
                _c.settingsService->OpenSettingsWindow(Data::Place::Leaderboard);
            });
    }

    // This event belongs to the service and can outlive the window, so the handler holds a Ref and
    // tests it, and its id is kept for removal.
    const engine::HandlerId nameId =
        _onUpdatedUserName.Add([ref = engine::Ref<ALeaderboardWindow>(&window)](const std::string& name) {
            if (ref)
                ref->UpdateView(name);
        });
    // The function starts empty because its body needs the ids of the two handlers that call it,
    // and those are known only after Add. It is filled in last. Whichever of closing and
    // destruction comes first removes both handlers, so the clean-up runs once.
    auto cleanUp = std::make_shared<std::function<void()>>();
    engine::Ref<ALeaderboardWindow> ref = &window;
    engine::Ref<engine::ui::Button> playRef = play, backRef = back, settingsRef = settings;
    const engine::HandlerId closedId = window.OnClosed().Add([cleanUp] { (*cleanUp)(); });
    const engine::HandlerId destroyedId = window.OnDestroyed().Add([cleanUp] { (*cleanUp)(); });
    *cleanUp = [this, ref, playRef, backRef, settingsRef, nameId, closedId, destroyedId] {
        for (engine::ui::Button* button : {playRef.Get(), backRef.Get(), settingsRef.Get()})
            if (button)
                button->OnClick().RemoveAll();
        // Drops every back-to-menu listener, including those added from outside, so an opener has
        // to subscribe again for each opening. The name event below loses only this window's
        // handler.
        _onBackToMenuButtonClicked.RemoveAll();
        _onUpdatedUserName.Remove(nameId);
        if (ref) {
            ref->OnSystemBackButtonClick().RemoveAll();
            ref->OnClosed().Remove(closedId);
            ref->OnDestroyed().Remove(destroyedId);
        }
    };
}

void LeaderboardDataService::CloseWindow(Data::Place place, const std::function<void()>& openPreviousWindow) {
    if (place == Data::Place::MenuWindow && _c.adsController)
        _c.adsController->ShowInterstitial("main", {}, false);
    PlayClick();
    ALeaderboardWindow* window = _leaderboardWindow.Get();
    if (openPreviousWindow)
        openPreviousWindow();
    // The callback may have destroyed the window. The raw pointer would still be non-null then, so
    // the Ref is tested again before closing.
    if (window && _leaderboardWindow)
        _c.windowsManager->Close(window);
}

void LeaderboardDataService::OpenSettingsFromGameplayFlow() {
    PlayClick();
    // Passes the settings' back-to-menu press on through this service's own event, so listeners
    // need only know the leaderboard.
    _c.settingsService->OnBackToMenuButtonClicked().Add([this] { _onBackToMenuButtonClicked.Invoke(); });
    _c.settingsService->OpenSettingsWindow(Data::Place::LeaderboardInGameplayFlow);
}

void LeaderboardDataService::StartGameFromWindow() {
    PlayClick();
    // StartGame receives true when the current level has not been started yet. Offline, an alert
    // is shown instead, but the touch is still reported to analytics below.
    if (NetworkConnectionChecker::IsConnected())
        _c.gameplayRouting->StartGame(!_c.progressDataService->CurrentLevelProgressData().wasstarted());
    else
        _c.alertPopupsBehaviorService->ShowNoInternet(
            ::Client::Scripts::Services::NoInternetPlace::Leaderboard);
    const auto [themeName, themeId, levelId, level] = _c.themesDataService->GetParamsForAnalytics();
    _c.windowsAnalyticsService->SendGameStartTouch(themeName.value_or(""), themeId, levelId, level,
                                                   _isProgress ? "game_continue" : "game_start",
                                                   "leaderboard");
}

void LeaderboardDataService::OpenChangeNamePopup() {
    auto* popup = _c.windowsManager->GetWindow<Game::ChangeUserNamePopup>();
    if (!popup) {
        engine::Log::Error("[LeaderboardDataService] The change-name pop-up has no template");
        return;
    }
    const std::string name = _c.userDataService->UserName();
    popup->Initialize(name);
    // The handlers are replaced at each opening; if they piled up on a reused pop-up, one save
    // would store and report the name several times.
    popup->CloseButtonClicked().RemoveAll();
    popup->CloseButtonClicked().Add([this] {
        // The name is read at the moment of closing, so a name saved in the meantime is the one
        // reported.
        _c.windowsAnalyticsService->SendChangeNamePopupAction(_c.userDataService->UserName(), "close");
    });
    popup->OnChangeName().RemoveAll();
    popup->OnChangeName().Add([this](const std::string& newName) {
        _c.userDataService->SetUserName(newName);
        _c.windowsAnalyticsService->SendChangeNamePopupAction(newName, "save");
        // Raised after the name is stored, so listeners that ask the user service get the new one.
        // An open leaderboard window updates the player's row through it.
        _onUpdatedUserName.Invoke(newName);
    });
    _c.windowsManager->Open(*popup);
    _c.windowsAnalyticsService->SendChangeNamePopupShow(name);
}

void LeaderboardDataService::PlayClick() {
    if (_c.audioManager && _c.audioManager->Sfx())
        _c.audioManager->Sfx()->Play(Orvanta::Core::Audio::AudioKeys::tap, 1, 1, true);
}

std::int32_t LeaderboardDataService::GetScore(std::int32_t n) {
    // The points are indexed from zero while n counts from one: the first theme gains
    // RankPoints(0).
    return ProgressDataService::RankPoints(n - 1);
}

std::int32_t LeaderboardDataService::GetScoreForTopics(std::int32_t topics) {
    return BotsDataProvider::CalculateScore(topics);
}

std::string LeaderboardDataService::MapPlaceToString(Data::Place place) {
    switch (place) {
        case Data::Place::MenuWindow:
            return "main";
        case Data::Place::DailyChallengeWindow:
            return "challenge_screen_button";
        case Data::Place::LeaderboardInGameplayFlow:
            return "challenge_screen";
        // Places that do not open the leaderboard themselves, such as Data::Place::Leaderboard,
        // end up here.
        default:
            return "unknown";
    }
}

}  // namespace Client::Scripts::DataManger::Services
