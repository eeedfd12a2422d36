/*
 * Opens the main menu and answers what the player does on it. Each opening collects the removers
 * of its handlers in an Opening, and these run when the menu hides or is opened again, so handlers
 * do not pile up from one opening to the next. Play passes a network check and, while no theme is
 * loaded, a timed wait before it reaches GameplayRouting. Once the window has opened, a gift from
 * a deep link takes precedence over the daily welcome pop-up. InjectFrom must fill _c first, as
 * the other methods use it unchecked.
 */
#include "screens/routing/MenuRouting.h"

#include <chrono>
#include <optional>

#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/StringExtensions.h"
#include "data/providers/ContentLoadingConfig.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "gameplay/popups/DailyUnlockPopup.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/StartGamePopup.h"
#include "screens/widgets/ScreenSounds.h"
#include "screens/widgets/menu/ClassBadge.h"
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"
#include "services/analytics/AdditionalParamsProvider.h"
#include "ui/tooltips/KitTooltipDynamicData.h"
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"

namespace Client::Routing {

using Hints = DataManger::AppDataProvider::Hints::HintsType;
using Orvanta::Core::Tools::NetworkConnectionChecker;
using Orvanta::Core::Tools::Extensions::Translate;
using Scripts::Analytics::AdditionalParamsProvider;
using Scripts::Analytics::ModeType;
using Scripts::Routing::MenuThemeViewData;
using Scripts::Services::NoInternetPlace;
namespace Tooltips = Orvanta::UI::Tooltips;

namespace {

constexpr std::chrono::milliseconds kTouchBlock{1000};

// Adds a handler that removes itself when it first runs; the id is kept for an earlier removal.
template <class F>
std::shared_ptr<std::optional<engine::HandlerId>> AddOnce(engine::Event<>& event, F handler) {
    // The handler needs its own id, which exists only after Add returns, so both sides share a
    // slot that is filled afterwards. An empty slot means the handler has run, which is what
    // callers test before they remove it themselves.
    auto id = std::make_shared<std::optional<engine::HandlerId>>();
    *id = event.Add([&event, id, handler = std::move(handler)] {
        if (!*id)
            return;
        event.Remove(**id);
        // Cleared before the handler is called, so code inside it that tries to remove the
        // registration finds nothing left to remove.
        id->reset();
        handler();
    });
    return id;
}

}  // namespace

void MenuRouting::InjectFrom(engine::di::IObjectResolver& resolver) {
    // The list fills Collaborators by position, so a service added or moved here needs the same
    // place in that struct.
    Construct({
        resolver.Resolve<Orvanta::UI::WindowsManager>(),
        resolver.Resolve<Scripts::Game::ISettingsService>(),
        resolver.Resolve<GameplayRouting>(),
        resolver.Resolve<Scripts::DataManger::Services::ClassesDataService>(),
        resolver.Resolve<Scripts::DataManger::Services::StatisticsDataService>(),
        resolver.Resolve<Scripts::DataManger::Services::DailyService>(),
        resolver.Resolve<Orvanta::Core::Signaling::Base::MainMenuOpenedSignalProducer>(),
        resolver.Resolve<IMenuThemes>(),
        resolver.Resolve<IMenuProgress>(),
        resolver.Resolve<IMenuFeatures>(),
        resolver.Resolve<Scripts::Services::IAlertPopups>(),
        resolver.Resolve<Scripts::DataManger::Services::DeepLinkDataService>(),
        resolver.Resolve<Services::Reload::AppReloadService>(),
        resolver.Resolve<Analytics::WindowsAnalyticsService>(),
        Widgets::ResolveAudioManager(resolver),
        resolver.Resolve<Scripts::DataManger::Services::HintsRewardService>(),
        resolver.Resolve<IGiftPopover>(),
        resolver.Resolve<Scripts::DataManger::Services::LeaderboardDataService>(),
    });
}

void MenuRouting::Construct(Collaborators collaborators) {
    _c = std::move(collaborators);
}

void MenuRouting::AddListenerForReinit() {
    // Once only, however often the start-up's last stage runs.
    _c.appReloadService->OnAppReInit().Remove(this, &MenuRouting::OpenMenuWindow);
    // A re-initialised app comes back through the same OpenMenuWindow as an ordinary opening,
    // which also drops the handlers of the earlier one.
    _c.appReloadService->OnAppReInit().Add(this, &MenuRouting::OpenMenuWindow);
}

template <class... Args, class F>
void MenuRouting::ListenWindow(engine::Event<Args...>& event, F&& handler) {
    // Needs _menuWindow and _opening to be set already: the first guards the removal, the second
    // stores it.
    const engine::HandlerId id = event.Add(std::forward<F>(handler));
    engine::Ref<Windows::MenuWindow> menu = _menuWindow;
    // The event belongs to the window or to something on it, so the remover touches it only while
    // the window still exists.
    _opening->windowListeners.push_back([&event, id, menu] {
        if (menu)
            event.Remove(id);
    });
}

template <class... Args, class F>
void MenuRouting::ListenService(engine::Event<Args...>& event, F&& handler) {
    // For events of the services in _c, which do not depend on the window, so the removal needs no
    // check of it. Without the removal a service would go on calling handlers of a menu that has
    // gone.
    const engine::HandlerId id = event.Add(std::forward<F>(handler));
    _opening->serviceListeners.push_back([&event, id] { event.Remove(id); });
}

void MenuRouting::OpenMenuWindow() {
    // Puts the analytics mode back to main, for example after the daily screen had set it to
    // daily.
    AdditionalParamsProvider::SetData(ModeType::Main);
    // Comes before GetThemeViewData so that the view data is read after the check has run.
    _c.themesDataService->CheckLastUpdateOfCurrentTheme();
    const auto [viewData, dailyGoalsEnabled] = GetThemeViewData();

    Windows::MenuWindow* menu = _c.windowsManager->GetWindow<Windows::MenuWindow>();
    // Leaves before _opening is touched, so a failed opening keeps the earlier handlers in place.
    if (!menu) {
        engine::Log::Error("[MenuRouting] The menu window has no template");
        return;
    }
    // One set of handlers at a time: an opening that never hid gives its handlers up here.
    if (_opening)
        RemoveAllMenuListeners(_opening);
    _menuWindow = menu;
    // Window and opening are both replaced before the first ListenWindow below, which reads them.
    _opening = std::make_shared<Opening>();

    // These handlers are added before ReplaceCurrent shows the window, so that events raised
    // during the showing are not missed.
    ListenWindow(menu->OnStartShowing(), [this] { InitDailyView(); });
    ListenWindow(menu->OnOpened(), [this] { OpenPopupAfterOpenMenuWindow(); });
    ListenWindow(menu->OnOpened(), [this] { SendAnalyticsEvent(); });
    ListenWindow(menu->OnPlayClickSound(), [this] { PlayAudioClick(); });

    _c.windowsManager->ReplaceCurrent(*menu);

    // The level shown is the one after those completed: 0 completed gives level 1, and 12 give
    // level 13.
    menu->Initialize(viewData,
                     static_cast<std::int64_t>(_c.progressDataService->TotalCompletedThemesLevels()) + 1,
                     _c.progressDataService->WasProgressCurrentLevel());
    InitGiftButtons(_c.hintsRewardService->IsFreeHintAvailable());

    ListenService(_c.deepLinkDataService->OnDeepLinkReceived(), [this] { DeepLinkOpenGift(); });
    // The buttons were set once just above from the current state; this keeps them right if the
    // free hint comes or goes while the menu is open.
    ListenService(_c.hintsRewardService->OnChangeFreeHint(),
                  [this](bool isAvailable) { InitGiftButtons(isAvailable); });

    if (Widgets::MainTopPanel* panel = menu->MainTopPanel()) {
        ListenWindow(panel->OnClick(), [this] { PlayAudioClick(); });
        if (engine::ui::Button* settings = panel->SettingsButton())
            ListenWindow(settings->OnClick(), [this] { OnClickSettings(); });
        if (engine::ui::Button* statistics = panel->StatisticsButton())
            ListenWindow(statistics->OnClick(), [this] { OnClickStatistics(); });
    }

    ListenWindow(menu->OnOpenDailyButtonWasClicked(), [this] { DailyEntryPointViewClick(); });

    // Parts of the window may be absent from its layout, so each is tested before a handler is
    // attached, and a missing one merely loses its action.
    if (Widgets::AnimatedButton* play = menu->PlayButton()) {
        ListenWindow(play->OnClick(), [this] { StartGameWithInternetChecking(); });
        ListenWindow(play->OnClick(), [this] { SendButtonTouchAnalytics("main_screen"); });
    }
    for (Widgets::AnimatedButton* gift : {menu->FreeGiftButton(), menu->BonusHintsButton()})
        if (gift)
            ListenWindow(gift->OnClick(), [this] { OpenGiftFromMenu(); });

    if (Widgets::AThemeEntryPointView* card = menu->ThemeEntryPointView())
        if (engine::ui::Button* cardButton = card->Button())
            ListenWindow(cardButton->OnClick(), [this] { OmShowStartGame(); });

    // Without a theme name there is nothing to show on the card yet, so it is filled again when
    // the first theme arrives. A menu opened with a theme needs no such handler.
    if (viewData.ThemeName.empty())
        ListenService(_c.themesDataService->OnFirstThemeLoaded(), [this] { UpdateInfoOnMain(); });

    InitializeLeaderboardPanel();
    InitializeClasses();
    _c.mainMenuOpenedSignal->SendSignal();

    // The handler holds its own opening rather than reading _opening, so a hide can clear only the
    // handlers that were added along with it.
    ListenWindow(menu->OnHidden(), [this, opening = _opening] { RemoveAllMenuListeners(opening); });
}

void MenuRouting::OpenDaily(bool needToAnimate, bool isBackFromDailyGameplay) {
    _c.dailyService->OpenDailyWindow([this] { OpenMenuWindow(); }, needToAnimate, isBackFromDailyGameplay);
}

std::pair<MenuThemeViewData, bool> MenuRouting::GetThemeViewData() {
    // Read before the theme is looked at, because all three results carry it.
    const bool dailyGoalsEnabled = _c.featuresStateService->IsDailyGoalsEnabled();
    // No theme has loaded yet, so the card gets fixed placeholder values, and _currentThemeKey
    // keeps what it had.
    if (!_c.themesDataService->IsThemeLoaded())
        return {MenuThemeViewData{0, "", 5, 1}, dailyGoalsEnabled};
    const com::orvanta::quintavo::ThemeData* theme = _c.themesDataService->GetCurrentLoadedTheme();
    if (!theme)
        return {MenuThemeViewData{}, dailyGoalsEnabled};
    _currentThemeKey = theme->key();
    // A theme of four levels is shown as one of five whose first level is behind the player.
    const bool fourLevels = theme->levels_size() == 4;
    MenuThemeViewData data;
    data.ThemeKey = theme->key();
    data.ThemeName = theme->name();
    // Four levels at index 2 become a count of 5 with a last completed index of 3. A theme of six
    // levels at index 2 keeps 6 and 2.
    data.CountOfLevels = fourLevels ? 5 : theme->levels_size();
    data.LastCompletedLevelIndex = _c.themesDataService->CurrentThemeLevelIndex() + (fourLevels ? 1 : 0);
    return {data, dailyGoalsEnabled};
}

void MenuRouting::InitDailyView() {
    if (!_menuWindow)
        return;
    const bool enabled = _c.featuresStateService->IsDailyEnabled();
    // The entry point is given its locked or unlocked look only when the feature is on; the update
    // below runs in both cases, so a disabled feature is passed on too.
    if (enabled)
        _menuWindow->InitDailyEntryPoint(_c.dailyService->IsUnlocked());
    _menuWindow->UpdateDailyEntryPoint(enabled);
}

void MenuRouting::InitGiftButtons(bool isFreeHintAvailable) {
    if (!_menuWindow)
        return;
    // The service names one kind of hint at a time, so at most one of the two buttons is active,
    // and neither is when no free hint is available.
    const Hints type = _c.hintsRewardService->HintsType();
    if (Widgets::AnimatedButton* freeGift = _menuWindow->FreeGiftButton())
        freeGift->GetGameObject().SetActive(type == Hints::FreeHint && isFreeHintAvailable);
    if (Widgets::AnimatedButton* bonus = _menuWindow->BonusHintsButton())
        bonus->GetGameObject().SetActive(type == Hints::BonusHint && isFreeHintAvailable);
}

// Runs when the window has opened and again after a pop-up from this chain is destroyed, so the
// daily welcome can follow the gift instead of covering it.
void MenuRouting::OpenPopupAfterOpenMenuWindow() {
    if (!TryToOpenGiftFromDeepLink())
        ShowDailyWelcomePopupIfRequired();
}

bool MenuRouting::TryToOpenGiftFromDeepLink() {
    if (!_c.deepLinkDataService->IsAnythingToShow(FREE_HINT_NOTIFICATION))
        return false;
    engine::Event<>& destroyed = _c.giftPopover->OnDestroyed();
    // Registered before the popover opens, so that its end continues the chain. AddOnce keeps a
    // gift opened later from the menu button from setting the chain off again.
    auto id = AddOnce(destroyed, [this] { OpenPopupAfterOpenMenuWindow(); });
    // Stored by hand instead of through ListenService, because the handler may already have
    // removed itself by the time the menu hides; the shared id tells.
    if (_opening)
        _opening->serviceListeners.push_back([&destroyed, id] {
            if (*id)
                destroyed.Remove(**id);
        });
    _c.giftPopover->Open("notification");
    return true;
}

bool MenuRouting::ShowDailyWelcomePopupIfRequired() {
    // The pop-up needs all three: not shown before, daily unlocked and the feature switched on.
    // False tells the caller that nothing was opened.
    if (_c.dailyService->UnlockedPopupWasShown() || !_c.dailyService->IsUnlocked() ||
        !_c.featuresStateService->IsDailyEnabled())
        return false;
    Game::DailyUnlockPopup* popup = _c.windowsManager->GetWindow<Game::DailyUnlockPopup>();
    if (!popup) {
        engine::Log::Error("[MenuRouting] The daily welcome pop-up has no template");
        return false;
    }
    // Stored before the pop-up shows, so that it comes once per installation whatever happens next.
    _c.dailyService->SetUnlockedPopupWasShown(true);
    _c.dailyService->UpdateReactUnlockedPopupWasShown();
    // Closing the pop-up without its button takes the chain round again, where the flag stored
    // above keeps it from being shown a second time.
    const engine::HandlerId destroyedId = popup->Destroyed().Add([this] { OpenPopupAfterOpenMenuWindow(); });
    engine::Ref<Game::DailyUnlockPopup> popupRef = popup;
    if (engine::ui::Button* openDaily = popup->OpenDailyButton())
        openDaily->OnClick().Add([this, popupRef, destroyedId] {
            if (!popupRef)
                return;
            // Removed before the close, since destroying the pop-up would otherwise run the pop-up
            // chain while the player is on the way to the daily screen.
            popupRef->Destroyed().Remove(destroyedId);
            _c.windowsManager->Close(popupRef.Get());
            _c.windowsAnalyticsService->SendDailyWelcomePopupAction("explore");
            DailyEntryPointViewClick();
        });
    _c.windowsManager->ReplaceCurrent(*popup);
    _c.windowsAnalyticsService->SendDailyWelcomePopupShow();
    return true;
}

void MenuRouting::DeepLinkOpenGift() {
    // Serves links that arrive while the menu is already open. Unlike the opening path it adds no
    // follow-up for when the popover closes.
    if (_c.deepLinkDataService->IsAnythingToShow(FREE_HINT_NOTIFICATION))
        _c.giftPopover->Open("notification");
}

void MenuRouting::OpenGiftFromMenu() {
    PlayAudioClick();
    _c.giftPopover->Open("main_free_gift");
}

void MenuRouting::DailyEntryPointViewClick() {
    PlayAudioClick();
    // An unlocked daily opens at once. A locked one gets a tooltip that says how many levels
    // unlock it, and the analytics mode stays as it is.
    if (_c.dailyService->IsUnlocked()) {
        OpenDaily(false, false);
        AdditionalParamsProvider::SetData(ModeType::Daily);
        return;
    }
    if (!_menuWindow)
        return;
    engine::ui::RectTransform* button = _menuWindow->DailyEntryPointButtonRT();
    if (!button)
        return;
    // Corners 0 and 2 lie diagonally opposite, so the mean of their x is the middle: 100 and 300
    // give 200.
    const auto corners = button->GetWorldCorners();
    Tooltips::KitTooltipDynamicData<Tooltips::KitTooltipLocalizedTextContent> data;
    // Under the button's middle: its centre less half its height and the gap, so its bottom edge less the
    // gap.
    data.WorldPoint = {(corners[0].x + corners[2].x) / 2, corners[0].y - kUnlockHintGap};
    data.Position = Tooltips::PreferredPosition::Lower;
    const std::string text =
        engine::Format(Translate(UNLOCK_HINT_KEY), _c.dailyService->CountOfLevelsForUnlockDaily());
    // The text is captured by value because the tooltip may build its content after this method
    // has returned.
    data.ContentInit = [text](Tooltips::KitTooltipLocalizedTextContent& content) { content.SetText(text); };
    _menuWindow->ShowTooltip(data);
}

void MenuRouting::StartGameWithInternetChecking() {
    PlayAudioClick();
    // The network is checked first, so an offline player sees the alert even if a theme is already
    // loaded. With a connection, a loaded theme starts the level and a missing one begins the
    // wait.
    if (!NetworkConnectionChecker::IsConnected()) {
        _c.alertPopupsBehaviorService->ShowNoInternet(NoInternetPlace::StartLevel);
        return;
    }
    if (_c.themesDataService->IsThemeLoaded()) {
        StartGame();
        return;
    }
    WaitForTheFirstTheme();
}

void MenuRouting::WaitForTheFirstTheme() {
    _c.themesDataService->RequestThemesAgain();
    engine::Event<>& firstTheme = _c.themesDataService->OnFirstThemeLoaded();
    // Three endings share this object: the player closes the pop-up, the theme arrives, or time
    // runs out. The first to come sets over and the others then do nothing. With a wait of 10
    // seconds and a theme after 3, the level starts at 3, and the timer finds over set at 10 and
    // ends.
    auto wait = std::make_shared<LevelsWait>();
    // The player closing the pop-up ends the wait; nothing follows.
    wait->popup = _c.alertPopupsBehaviorService->ShowLoadingLevelsPopup(
        NoInternetPlace::StartLevel, [&firstTheme, wait] {
            if (wait->over)
                return;
            wait->over = true;
            if (*wait->handler)
                firstTheme.Remove(**wait->handler);
        });
    wait->handler = AddOnce(firstTheme, [this, wait] {
        if (wait->over)
            return;
        // Set before the pop-up is closed, so that if closing runs the player's callback, it
        // returns at once.
        wait->over = true;
        if (wait->popup)
            _c.windowsManager->Close(wait->popup.Get());
        StartGame();
    });
    GiveWayToTheAlertAfterTheWait(wait).Forget();
}

engine::Task<> MenuRouting::GiveWayToTheAlertAfterTheWait(std::shared_ptr<LevelsWait> wait) {
    // Counted in unscaled time, so a paused or slowed game does not stretch the wait.
    engine::Task<> delay = engine::DelaySeconds(
        Orvanta::Core::DataManager::Provider::ContentLoading::Config().LoadingLevelsWaitSeconds,
        engine::DelayType::UnscaledDeltaTime);
    co_await delay;
    if (wait->over)
        co_return;
    wait->over = true;
    // Taken off so that a theme arriving after the alert does not start a level the player is no
    // longer waiting for.
    if (*wait->handler)
        _c.themesDataService->OnFirstThemeLoaded().Remove(**wait->handler);
    if (wait->popup)
        _c.windowsManager->Close(wait->popup.Get());
    // No theme came: the alert says why, and its try-again asks once more.
    _c.alertPopupsBehaviorService->ShowNoInternet(NoInternetPlace::StartLevel,
                                                  [this] { StartGameWithInternetChecking(); });
}

void MenuRouting::StartGame() {
    BlockRaycastForASecond().Forget();
    // A level already begun is a continuation and passes false, which leaves the count of started
    // levels unchanged. No origin is given.
    _c.gameplayRouting->StartGame(!_c.progressDataService->CurrentLevelWasStarted(), std::nullopt);
}

engine::Task<> MenuRouting::BlockRaycastForASecond() {
    // Held as Refs because the window may be destroyed during the delay; both are tested again
    // before touches are let through.
    engine::Ref<Windows::MenuWindow> menu = _menuWindow;
    engine::Ref<engine::ui::CanvasGroup> content = menu ? menu->ContentGroup() : nullptr;
    if (!content)
        co_return;
    // For this second taps do not reach the menu's content, so a quick second tap on play cannot
    // start the level again.
    content->SetBlocksRaycasts(false);
    co_await engine::Delay(kTouchBlock);
    if (menu && content)
        content->SetBlocksRaycasts(true);
}

void MenuRouting::OmShowStartGame() {
    PlayAudioClick();
    Game::StartGamePopup* popup = _c.windowsManager->GetWindow<Game::StartGamePopup>();
    if (!popup) {
        engine::Log::Error("[MenuRouting] The start-game pop-up has no template");
        return;
    }
    // A pop-up still open from an earlier tap keeps its one binding.
    engine::ui::Button* start = popup->StartGameButton();
    // Compared with the pop-up bound last, because these two handlers are not part of an Opening
    // and nothing here removes them.
    if (start && _boundStartGamePopup.Get() != popup) {
        _boundStartGamePopup = popup;
        start->OnClick().Add([this] { StartGameWithInternetChecking(); });
        start->OnClick().Add([this] { SendButtonTouchAnalytics("start_game_popup"); });
    }
    popup->Initialize(static_cast<long long>(_c.progressDataService->TotalCompletedThemesLevels()) + 1,
                      _c.progressDataService->WasProgressCurrentLevel());
    _c.windowsManager->Open(*popup);
}

// The placement tells the menu's play button from the pop-up's. The touch is reported even if the
// network check then stops the start.
void MenuRouting::SendButtonTouchAnalytics(const std::string& placement) {
    const auto [themeName, themeId, levelId, level] = _c.themesDataService->GetParamsForAnalytics();
    const char* type = _c.progressDataService->WasProgressCurrentLevel() ? "game_continue" : "game_start";
    _c.windowsAnalyticsService->SendGameStartTouch(themeName.value_or(""), themeId, levelId, level, type,
                                                   placement);
}

void MenuRouting::OnClickStatistics() {
    _c.statisticsDataService->OpenWindowStatistics();
}

void MenuRouting::OnClickSettings() {
    _c.settingsService->OpenSettingsWindow(Scripts::Data::Place::MenuWindow);
}

// Refreshes the theme card alone; handlers and the other panels stay as OpenMenuWindow set them
// up.
void MenuRouting::UpdateInfoOnMain() {
    const auto [viewData, dailyGoalsEnabled] = GetThemeViewData();
    if (_menuWindow)
        if (Widgets::AThemeEntryPointView* card = _menuWindow->ThemeEntryPointView())
            card->Initialize(viewData);
}

void MenuRouting::InitializeLeaderboardPanel() {
    Widgets::MainTopPanel* header = _menuWindow ? _menuWindow->MainTopPanel() : nullptr;
    auto* panel =
        header ? dynamic_cast<Widgets::PlaceLeaderboardPanel*>(header->LeaderboardPanel()) : nullptr;
    // Without a header, a panel of the expected type or the leaderboard service, the menu simply
    // opens without a place shown.
    if (!panel || !_c.leaderboardDataService)
        return;
    panel->Initialize(_c.leaderboardDataService->GetPlaceUser());
    if (engine::ui::Button* button = panel->LeaderboardButton())
        ListenWindow(button->OnClick(), [this] { OnClickLeaderboard(); });
}

void MenuRouting::OnClickLeaderboard() {
    PlayAudioClick();
    const auto [themeName, themeId, levelId, level] = _c.themesDataService->GetParamsForAnalytics();
    Scripts::DataManger::Services::LeaderboardAnalyticsParams params;
    params.ThemeName = themeName.value_or("");
    params.ThemeID = std::to_string(themeId);
    params.LevelID = levelId;
    params.Level = level;
    params.LevelTotalMode = _c.progressDataService->TotalCompletedThemesLevels();
    // The callback reopens the menu in full when the player leaves the leaderboard, so its
    // handlers and values are set up afresh.
    _c.leaderboardDataService->OpenLeaderboardWindow(
        Scripts::Data::Place::MenuWindow, _c.progressDataService->WasProgressCurrentLevel(),
        [this] { OpenMenuWindow(); }, params);
}

void MenuRouting::InitializeClasses() {
    Widgets::MainTopPanel* header = _menuWindow ? _menuWindow->MainTopPanel() : nullptr;
    auto* badge = header ? dynamic_cast<Widgets::ClassBadge*>(header->ClassBadge()) : nullptr;
    if (!badge)
        return;
    const bool visible = _c.classesDataService->IsVisible();
    badge->ActivatedBadge(visible);
    // A hidden badge gets neither data nor handlers; it is looked at again on the next opening of
    // the menu.
    if (!visible)
        return;
    badge->UpdatedBadge(_c.classesDataService->GetBadgeInfo());
    if (engine::ui::Button* button = badge->OpenClassesButton())
        ListenWindow(button->OnClick(), [this] {
            PlayAudioClick();
            _c.classesDataService->OpenClassesWindow([this] { OpenMenuWindow(); });
        });
    // The badge still opens the classes window without daily goals; only the tooltip handlers
    // below depend on them.
    if (!_c.featuresStateService->IsDailyGoalsEnabled())
        return;
    ListenWindow(badge->OnOpenGoalsTooltip(), [this](const Widgets::ClassBadge::TooltipRequest& request) {
        if (_menuWindow)
            _menuWindow->ShowTooltip(request);
    });
    engine::Ref<Widgets::ClassBadge> badgeRef = badge;
    // Waits for the window to have opened, and uses a Ref because the badge may be gone by then.
    ListenWindow(_menuWindow->OnOpened(), [badgeRef] {
        if (badgeRef)
            badgeRef->OpenTooltip();
    });
}

void MenuRouting::SendAnalyticsEvent() {
    _c.windowsAnalyticsService->SendOpenMenuWindow();
}

void MenuRouting::PlayAudioClick() {
    Widgets::PlayTap(_c.audioManager);
}

void MenuRouting::RemoveAllMenuListeners(const std::shared_ptr<Opening>& opening) {
    // Hides the tooltip only for the opening in force, so clearing an older one leaves a newer
    // menu's tooltip alone.
    if (_opening == opening && _menuWindow)
        _menuWindow->HideTooltip();
    for (const auto& remove : opening->windowListeners)
        remove();
    for (const auto& remove : opening->serviceListeners)
        remove();
    opening->windowListeners.clear();
    opening->serviceListeners.clear();
    // Has to come last: OpenMenuWindow passes _opening itself by reference, so after the reset the
    // parameter would be empty too. An older opening leaves the current one in place.
    if (_opening == opening)
        _opening.reset();
}

}  // namespace Client::Routing
