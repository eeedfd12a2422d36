/*
 * Builds the rows of the daily challenge from the road's progress, fills the window with them and
 * ties its buttons to the game, the leaderboard, the settings and the statistics. An opening runs
 * in a fixed order: refresh the road, build the rows, initialise the window, start loading icons,
 * attach handlers, show. Progress is read from the road again at each press, so a press acts on
 * the state of that moment. Icons arrive on their own path, through coroutines that outlast the
 * opening call and check the window and the row again after each wait. The last start arguments
 * are kept between openings for the leaderboard's analytics.
 */
#include "app/competition/DailyCompetitionService.h"

#include <algorithm>
#include <utility>

#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/StringExtensions.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "screens/widgets/ScreenSounds.h"
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"

namespace Client::Managers {

namespace {

using Orvanta::Core::Tools::NetworkConnectionChecker;
using Orvanta::Core::Tools::Extensions::Translate;
using Scripts::Data::Place;
using CompetitionWindow = Windows::DailyCompetitionWindow;
using Row = Widgets::DailyCompetitionTheme;

// A theme of four levels shows as one of five whose first level is behind the player.
constexpr int kShortTheme = 4;

std::int32_t ShownLevels(const ICompetitionRoad::ThemeData& theme) {
    return theme.levels_size() == kShortTheme ? kShortTheme + 1 : theme.levels_size();
}

}  // namespace

// The removals reach into events of the collaborators, so they run in the body, while _c still
// holds those objects. The handlers capture this and must not outlive it.
DailyCompetitionService::~DailyCompetitionService() {
    if (_opening)
        DropOpening(_opening, true);
    DropBackToMenu(_settingsBack);
    DropBackToMenu(_leaderboardBack);
}

void DailyCompetitionService::InjectFrom(engine::di::IObjectResolver& resolver) {
    // The braces fill Collaborators by position, so this list and the struct's fields must keep
    // the same order.
    Construct({
        resolver.Resolve<Orvanta::UI::WindowsManager>(),
        Widgets::ResolveAudioManager(resolver),
        resolver.Resolve<Scripts::Game::ISettingsService>(),
        resolver.Resolve<ICompetitionRoad>(),
        resolver.Resolve<ICompetitionScreens>(),
        resolver.Resolve<ICompetitionImages>(),
        resolver.Resolve<Scripts::Services::IAlertPopups>(),
        resolver.Resolve<Routing::GameplayRouting>(),
        resolver.Resolve<Analytics::WindowsAnalyticsService>(),
    });
}

void DailyCompetitionService::Construct(Collaborators collaborators) {
    _c = std::move(collaborators);
}

void DailyCompetitionService::OpenDailyCompetitionWindow(std::optional<StartArgs> args, bool isAnimationRequired) {
    // An opening without arguments keeps the earlier ones, which is how the return from the
    // leaderboard still knows the level last won.
    if (args)
        _startArgs = std::move(args);
    // The road checks its current theme before CreateData reads it, so the rows are built from the
    // state after that check.
    _c.road->CheckLastUpdateOfCurrentTheme();
    CompetitionWindow* window = _c.windowsManager->GetWindow<CompetitionWindow>();
    if (!window) {
        engine::Log::Error("[DailyCompetitionService] The daily competition window has no template");
        return;
    }
    _window = window;
    const std::vector<DailyCompetitionThemeData> rows = CreateData();
    // Three themes completed today still give the challenge title; the fourth switches it.
    const std::string title =
        Translate(TodayCompletedThemes() > kTitleSwitchThemes ? kGoalsOverTitle : kChallengeTitle);
    // The second argument is the number of the next level: with 11 levels completed the window
    // gets 12.
    window->Initialize(rows, _c.road->TotalCompletedThemesLevels() + 1, _c.road->IsDailyGoalsEnabled(), title,
                       isAnimationRequired);
    // The icons are loaded into the views that Initialize has set up, so this can't move above it.
    // The task is left to run on its own and the window doesn't wait for pictures.
    LoadIconsAsync(window).Forget();
    InitializeLeaderboardPanel(*window);
    Subscribe(*window);
    _c.windowsManager->ReplaceCurrent(*window);
}

void DailyCompetitionService::OpenDailyCompetitionWindowWithoutAnimation() {
    OpenDailyCompetitionWindow(std::nullopt, false);
}

std::int32_t DailyCompetitionService::TodayCompletedThemes() const {
    return _c.road->DailyChallengeProgress().todaycompletedthemes();
}

std::vector<DailyCompetitionThemeData> DailyCompetitionService::CreateData() const {
    std::vector<DailyCompetitionThemeData> rows;
    const std::vector<ICompetitionRoad::ThemeData> completed = _c.road->CompletedThemesToday();
    for (const ICompetitionRoad::ThemeData& theme : completed) {
        DailyCompetitionThemeData& row = rows.emplace_back();
        row.ThemeKey = theme.key();
        row.ThemeName = theme.name();
        row.LevelsCount = ShownLevels(theme);
        // A completed theme has no level in play, which the rows express as -1.
        row.CurrentLevelInTheme = -1;
        // The place is the zero-based index of the row just added. It runs on through the loaded
        // themes below, so after two completed themes the first loaded one has place 2.
        row.Score = GetScore(static_cast<std::int32_t>(rows.size()) - 1, true);
        row.Status = ThemeStatus::Completed;
    }
    // Completed themes are not cut to the minimum, and loaded ones only fill up to it: two
    // completed leave room for two loaded, four or more leave none. If too few themes are loaded,
    // there are fewer rows.
    const std::size_t count = std::max<std::size_t>(kMinRows, completed.size());
    bool first = true;
    for (const ICompetitionRoad::ThemeData& theme : _c.road->LoadedThemes()) {
        if (rows.size() >= count)
            break;
        const bool shortTheme = theme.levels_size() == kShortTheme;
        DailyCompetitionThemeData& row = rows.emplace_back();
        row.ThemeKey = theme.key();
        row.ThemeName = theme.name();
        row.LevelsCount = ShownLevels(theme);
        // The extra first level of a short theme moves the position up by one: index 2 of four
        // levels shows as 3 of five. A short theme still to come stands at 0, since its extra
        // level counts as done, and an ordinary one at -1.
        if (first)
            row.CurrentLevelInTheme = _c.road->CurrentThemeLevelIndex() + (shortTheme ? 1 : 0);
        else
            row.CurrentLevelInTheme = shortTheme ? 0 : -1;
        row.Score = GetScore(static_cast<std::int32_t>(rows.size()) - 1, false);
        row.Status = first ? ThemeStatus::Active : ThemeStatus::Closed;
        first = false;
    }
    return rows;
}

// Looks for a recorded score first and falls back to the base score when the row isn't completed,
// has no record or its record is 0.
std::int32_t DailyCompetitionService::GetScore(std::int32_t count, bool isCompleted) const {
    const auto& daily = _c.road->DailyChallengeProgress();
    const int records = daily.completedthemes_size();
    if (isCompleted && records > 0) {
        // With more than three records the completed rows stand for the last three. Five records
        // give the rows 0, 1 and 2 the indexes 2, 3 and 4; with three or fewer the row's place is
        // the index.
        const int index = records > kTitleSwitchThemes ? count + records - kTitleSwitchThemes : count;
        if (index >= 0 && index < records && daily.completedthemes(index).rankpoints() != 0)
            return daily.completedthemes(index).rankpoints();
    }
    // The base score goes by the place in the whole day, not on the screen. With five themes
    // completed, row 3 is place 3 + 5 - 3 = 5 and gives 500; with two completed, row 2 stays at
    // place 2 and gives 200.
    const std::int32_t today = TodayCompletedThemes();
    return GetBaseScore(today <= kTitleSwitchThemes ? count : count + today - kTitleSwitchThemes);
}

// Places count from 0, so the first two themes of a day give 100 each, the third 200 and later
// ones 500.
std::int32_t DailyCompetitionService::GetBaseScore(std::int32_t count) {
    switch (count) {
        case 0:
        case 1:
            return 100;
        case 2:
            return 200;
        default:
            return 500;
    }
}

// Keeps a plain reference to the event for the later removal, so it suits only events that outlive
// the opening, such as those of the collaborators. Events of the window go through listenWindow in
// Subscribe, which checks that the window is still there.
template <class... Args, class F>
void DailyCompetitionService::Listen(std::vector<std::function<void()>>& list, engine::Event<Args...>& event,
                                     F&& handler) {
    const engine::HandlerId id = event.Add(std::forward<F>(handler));
    list.push_back([&event, id] { event.Remove(id); });
}

// Runs the stored removals and empties the lists, so a second call for the same opening does
// nothing. Without all, the handler for the window's end stays, because a window that starts to
// hide has yet to be destroyed.
void DailyCompetitionService::DropOpening(const std::shared_ptr<Opening>& opening, bool all) {
    for (const auto& remove : opening->untilHide)
        remove();
    opening->untilHide.clear();
    if (all) {
        for (const auto& remove : opening->untilDestroyed)
            remove();
        opening->untilDestroyed.clear();
    }
}

void DailyCompetitionService::Subscribe(CompetitionWindow& window) {
    // A window handed out again keeps no handler of its earlier opening.
    if (_opening)
        DropOpening(_opening, true);
    _opening = std::make_shared<Opening>();
    engine::Ref<CompetitionWindow> ref = &window;
    // The window's handlers go with it; each removal runs only while the window is there.
    auto listenWindow = [ref](auto& list, auto& event, auto handler) {
        const engine::HandlerId id = event.Add(std::move(handler));
        list.push_back([ref, &event, id] {
            if (ref)
                event.Remove(id);
        });
    };
    std::vector<std::function<void()>>& untilHide = _opening->untilHide;

    // The header, its buttons and the place panel may each be absent; whatever is missing is left
    // out and the rest is still wired.
    if (Widgets::MainTopPanel* header = window.MainTopPanel()) {
        listenWindow(untilHide, header->OnClick(), [this] { Widgets::PlayTap(_c.audioManager); });
        if (engine::ui::Button* settings = header->SettingsButton())
            listenWindow(untilHide, settings->OnClick(), [this] { OpenSettings(); });
        if (engine::ui::Button* statistics = header->StatisticsButton())
            listenWindow(untilHide, statistics->OnClick(), [this] { _c.screens->OpenWindowStatistics(); });
        if (auto* place = dynamic_cast<Widgets::PlaceLeaderboardPanel*>(header->LeaderboardPanel()))
            if (engine::ui::Button* button = place->LeaderboardButton())
                listenWindow(untilHide, button->OnClick(), [this] { OpenLeaderboardFromPanel(); });
    }
    if (engine::ui::Button* start = window.StartButton())
        listenWindow(untilHide, start->OnClick(), [this] { PlayOrOpenLeaderboard(); });
    // This event belongs to the images service and not to the window, hence Listen without the
    // window check.
    Listen(untilHide, _c.images->OnAppConfigFetched(), [this] { ShowLoaders(); });
    listenWindow(untilHide, window.OnPlaySound(), [this](const std::string& id) { PlaySound(id); });
    // Held weakly, so the handler stored in the window doesn't keep the opening alive and can only
    // drop the opening it was made for, not a later one.
    std::weak_ptr<Opening> opening = _opening;
    listenWindow(untilHide, window.StartHide(), [this, opening] {
        if (const auto current = opening.lock())
            DropOpening(current, false);
        // Only the settings slot is dropped here. The leaderboard's stays, so its back-to-menu can
        // still lead to the menu once this window has hidden.
        DropBackToMenu(_settingsBack);
        // The handlers that WaitForLateIcon adds are in neither list of the opening, so
        // DropOpening doesn't reach them; the images service is told to clear its listeners as a
        // whole.
        _c.images->RemoveAllListenersOnLoadingEvent();
    });
    // The pictures are released at the window's end and not when it starts to hide, as its cards
    // may still be showing them until then.
    listenWindow(_opening->untilDestroyed, window.Destroyed(), [this] { _c.images->UnloadSmallImages(); });
}

void DailyCompetitionService::InitializeLeaderboardPanel(CompetitionWindow& window) {
    Widgets::MainTopPanel* header = window.MainTopPanel();
    // A missing header, a missing panel or a panel of another type all end as a null pointer here,
    // and nothing is filled.
    if (auto* place = header ? dynamic_cast<Widgets::PlaceLeaderboardPanel*>(header->LeaderboardPanel()) : nullptr)
        place->Initialize(_c.screens->GetPlaceUser());
}

// Asks for the icons one after another in row order. The window is passed as a Ref by value, so
// the coroutine can tell after each wait whether it still exists.
engine::Task<> DailyCompetitionService::LoadIconsAsync(engine::Ref<CompetitionWindow> window) {
    // A copy of the list, so the loop doesn't depend on the window's own list while the coroutine
    // is suspended.
    const std::vector<engine::Ref<Row>> rows = window->ThemeViews();
    for (const engine::Ref<Row>& row : rows) {
        if (!window)
            co_return;
        if (!row)
            continue;
        engine::Task<ICompetitionImages::TexturePtr> request = _c.images->GetSmallImage(row->ThemeKey());
        ICompetitionImages::TexturePtr texture = co_await request;
        // The window or the row may have been destroyed during the wait. Without the window the
        // work ends; without this row the next one is tried.
        if (!window)
            co_return;
        if (!row)
            continue;
        if (texture) {
            row->SetIcon(texture);
            row->DisableLoader();
        } else {
            // The loader stays on while the row waits for its picture to be reported.
            WaitForLateIcon(window, row);
        }
    }
}

void DailyCompetitionService::WaitForLateIcon(engine::Ref<CompetitionWindow> window, engine::Ref<Row> row) {
    // The handler needs its own id to be removed later, but the id exists only once Add has
    // returned. Both sides therefore share this box, which is filled right after the handler is
    // added.
    auto handler = std::make_shared<std::optional<engine::HandlerId>>();
    const std::int64_t key = row->ThemeKey();
    *handler = _c.images->OnSomeImageLoaded().Add([this, window, row, handler, key](std::int64_t loaded) {
        if (loaded == key)
            SetLateIconAsync(window, row, handler).Forget();
    });
}

// Asks for the picture again, since the report carries only the theme's key. If there is still
// none, the handler stays for the next report.
engine::Task<> DailyCompetitionService::SetLateIconAsync(engine::Ref<CompetitionWindow> window, engine::Ref<Row> row,
                                                         std::shared_ptr<std::optional<engine::HandlerId>> handler) {
    engine::Task<ICompetitionImages::TexturePtr> request = _c.images->GetSmallImage(row->ThemeKey());
    ICompetitionImages::TexturePtr texture = co_await request;
    // Two reports close together can start two of these; the first to finish empties the box and
    // the second leaves here.
    if (!texture || !window || !row || !*handler)
        co_return;
    row->SetIcon(texture);
    row->DisableLoader();
    _c.images->OnSomeImageLoaded().Remove(**handler);
    handler->reset();
}

void DailyCompetitionService::ShowLoaders() {
    if (!_window)
        return;
    for (const engine::Ref<Row>& row : _window->ThemeViews())
        if (row)
            row->EnableLoader();
}

// Describes the level the window was opened after, not the one to be played next. Without start
// arguments the parameters keep their defaults.
ICompetitionScreens::LeaderboardAnalyticsParams DailyCompetitionService::LeaderboardParams() const {
    ICompetitionScreens::LeaderboardAnalyticsParams params;
    if (!_startArgs)
        return params;
    params.ThemeName = _startArgs->ThemeName.value_or("");
    params.ThemeID = _startArgs->ThemeId.value_or("");
    params.LevelID = _startArgs->LevelId;
    params.Level = _startArgs->LevelIndex;
    params.LevelTotalMode = _startArgs->LevelTotalMode;
    return params;
}

void DailyCompetitionService::PlayOrOpenLeaderboard() {
    Widgets::PlayTap(_c.audioManager);
    // An index above 0 means that a level of the current theme is already behind the player, so
    // the press plays on.
    if (_c.road->CurrentThemeLevelIndex() != 0) {
        const auto [themeName, themeId, levelId, level] = _c.road->GetParamsForAnalytics();
        // Sent before the connection is checked, so a press made offline is reported as well.
        _c.windowsAnalyticsService->SendGameStartTouch(themeName.value_or(""), themeId, levelId, level,
                                                       _c.road->CurrentLevelWasStarted() ? "game_continue"
                                                                                          : "game_start",
                                                       kPlacement);
        if (NetworkConnectionChecker::IsConnected())
            _c.gameplayRouting->StartGame(true, std::nullopt);
        else
            _c.alertPopupsBehaviorService->ShowNoInternet(Scripts::Services::NoInternetPlace::DailyChallenge);
        return;
    }
    // The next level opens a new theme: the day's standing comes first.
    ListenBackToMenu(_leaderboardBack, _c.screens->OnLeaderboardBackToMenu(), [this] {
        // The callback is looked up when the event fires, so one that was set after the press is
        // used too.
        if (_openMenu)
            _openMenu();
    });
    _c.screens->OpenLeaderboardWindow(Place::LeaderboardInGameplayFlow, _c.road->CurrentLevelWasStarted(),
                                      [this] { OpenDailyCompetitionWindowWithoutAnimation(); },
                                      LeaderboardParams());
}

// Unlike the start button, this names the daily window as the place and adds no back-to-menu
// handler; closing the leaderboard reopens this screen through the callback.
void DailyCompetitionService::OpenLeaderboardFromPanel() {
    Widgets::PlayTap(_c.audioManager);
    _c.screens->OpenLeaderboardWindow(Place::DailyChallengeWindow, _c.road->CurrentLevelWasStarted(),
                                      [this] { OpenDailyCompetitionWindowWithoutAnimation(); },
                                      LeaderboardParams());
}

void DailyCompetitionService::OpenSettings() {
    _c.settingsService->OpenSettingsWindow(Place::DailyChallengeWindow);
    // Pressing the button again replaces the earlier handler, so one back-to-menu click opens the
    // menu once.
    ListenBackToMenu(_settingsBack, _c.settingsService->OnBackToMenuButtonClicked(),
                     [this] { BackToMenuFromSettings(); });
}

void DailyCompetitionService::BackToMenuFromSettings() {
    // Noted before the callback runs, because the callback may change _window; what gets closed is
    // the window that was there at the click.
    engine::Ref<CompetitionWindow> window = _window;
    if (_openMenu)
        _openMenu();
    // The menu usually took this window's place already; a window no longer on its layer is left alone.
    if (window)
        _c.windowsManager->Close(window.Get());
}

void DailyCompetitionService::PlaySound(const std::string& id) {
    // Both the audio manager and its effects player are optional; without either the window works
    // in silence.
    if (_c.audioManager && _c.audioManager->Sfx())
        _c.audioManager->Sfx()->Play(id, 1, 1, true);
}

void DailyCompetitionService::ListenBackToMenu(std::optional<std::pair<engine::Event<>*, engine::HandlerId>>& slot,
                                               engine::Event<>& event, std::function<void()> handler) {
    // The old handler goes first. Otherwise the slot would lose its id and it could no longer be
    // removed.
    DropBackToMenu(slot);
    slot.emplace(&event, event.Add(std::move(handler)));
}

// An empty slot is accepted, so callers needn't know whether a subscription was ever made.
void DailyCompetitionService::DropBackToMenu(std::optional<std::pair<engine::Event<>*, engine::HandlerId>>& slot) {
    if (slot)
        slot->first->Remove(slot->second);
    slot.reset();
}

}  // namespace Client::Managers
