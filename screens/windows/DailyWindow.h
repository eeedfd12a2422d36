#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gametools/WindowsAnalyticsService.h"
#include "screens/widgets/daily/Calendar.h"
#include "screens/widgets/daily/LevelChoicePanel.h"
#include "screens/widgets/daily/TabSwitcher.h"
#include "screens/widgets/daily/TrophiesProgressBar.h"
#include "screens/widgets/daily/TrophiesScroll.h"
#include "screens/widgets/panels/DefaultTopPanel.h"
#include "services/daily/IDailyWindow.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The daily screen, under the top panel's back and settings buttons and two tabs. The levels tab holds the
// month's trophies bar, the month calendar (or, back from a daily level, that day's level choice panel) and
// the start button of the chosen day; the trophies tab lists every month since January 2023 with its three
// trophies. It keeps no rules of the daily puzzles; the daily service drives it and follows its events
// (raised only while they have listeners).
class DailyWindow : public Orvanta::UI::BaseWindowAnimatedMultiple,
                    public Scripts::DataManger::Services::IDailyWindow,
                    public engine::di::IInjectable {
  public:
    using CalendarDayStatus = Scripts::DataManger::Services::CalendarDayStatus;

    struct Parts {
        Widgets::DefaultTopPanel* topPanel = nullptr;
        Widgets::Calendar* calendar = nullptr;
        Widgets::TrophiesProgressBar* trophiesBar = nullptr;
        Widgets::TabSwitcher* tabSwitcher = nullptr;
        Widgets::LevelChoicePanel* levelChoicePanel = nullptr;
        Widgets::TrophiesScroll* trophiesScroll = nullptr;
        engine::ui::Button* closeLevelChoicePanelButton = nullptr;
        engine::ui::Button* bottomCloseLevelChoicePanelButton = nullptr;
        engine::GameObject* buttonsContainer = nullptr;
        engine::GameObject* trophiesProgressBarContainer = nullptr;
        engine::GameObject* dailyContent = nullptr;
        engine::GameObject* trophiesContent = nullptr;
        // Inset from the screen's sides by the device's margin.
        engine::ui::RectTransform* trophiesContentRectTransform = nullptr;
        engine::ui::Button* startButton = nullptr;
        engine::ui::Text* startTitle = nullptr;
        engine::ui::Text* startDescription = nullptr;
        engine::ui::Image* startIcon = nullptr;
        engine::GameObject* loader = nullptr;
        std::shared_ptr<engine::ui::Sprite> playIcon;
        std::shared_ptr<engine::ui::Sprite> lockIcon;
    };
    void SetParts(const Parts& parts);

    Widgets::Calendar* CalendarView() const { return _calendar.Get(); }
    Widgets::TrophiesProgressBar* TrophiesBar() const { return _trophiesBar.Get(); }
    Widgets::TabSwitcher* Tabs() const { return _tabSwitcher.Get(); }
    Widgets::LevelChoicePanel* LevelChoicePanel() const { return _levelChoicePanel.Get(); }
    Widgets::TrophiesScroll* TrophiesScroll() const { return _trophiesScroll.Get(); }
    engine::ui::Button* CloseLevelChoicePanelButton() const { return _closeLevelChoicePanelButton.Get(); }
    engine::ui::Button* BottomCloseLevelChoicePanelButton() const {
        return _bottomCloseLevelChoicePanelButton.Get();
    }
    const std::shared_ptr<std::vector<Widgets::TrophyViewData>>& TrophiesViewsInfo() const {
        return _trophiesViewsInfo;
    }
    engine::ui::Button* StartButton() const { return _startButton.Get(); }
    engine::ui::Text* StartTitle() const { return _startTitle.Get(); }
    engine::ui::Text* StartDescription() const { return _startDescription.Get(); }
    bool LoaderVisible() const;
    engine::DateTime CurrentDate() const { return _currentDate; }

    // IDailyWindow.
    void Init(const Scripts::DataManger::Services::DailyWindowData& data) override;
    void ChoiceTodayCalendarNumberDay(engine::DateTime date, bool isCompleted) override;
    void SetCurrentDate(engine::DateTime date) override { _currentDate = date; }
    void SetButtonDescriptionText(const std::string& text) override;
    void SetIconState(CalendarDayStatus status) override;
    void SetProgressState(bool wasStarted) override;
    void SetStartButtonInteractable(bool interactable) override;
    void SetButtonLoaderVisible(bool visible) override;
    void EnableButtonLoader() override;
    void SetHideAnimationToPos() override;
    void UpdateCalendarDayStatus(engine::DateTime date) override;
    void UpdateTrophiesBar() override;
    std::shared_ptr<engine::ui::Sprite> TrophyIcon(std::int32_t index) const override;

    engine::Event<Scripts::DataManger::Services::ICalendarNumberDay*>& OnDayChosen() override {
        return _onDayChosen;
    }
    engine::Event<>& OnPlayClicked() override { return _onPlayClicked; }
    engine::Event<>& OnSettingsClicked() override { return _onSettingsClicked; }
    engine::Event<>& OnBackClicked() override { return _onBackClicked; }
    engine::Event<>& OnDestroyed() override { return _onDestroyed; }
    engine::Event<std::int32_t, engine::DateTime>& OnTrophyClicked() override { return _onTrophyClicked; }
    engine::Event<>& OnPlayAudioClick() override { return _onPlayAudioClick; }
    engine::Event<>& OnAllDaysCompleted() override { return _onAllDaysCompleted; }

    // The back key first closes the level choice panel; then it leads back as the back button does while the
    // service listens, or else closes.
    void OnCloseButtonClicked() override;

    // The trophies tab's months, newest first: from today's month back to the oldest date's month, both
    // included (none when today is before it). A trophy shows the active icon once claimed, else the inactive
    // one, with a badge while reached and not claimed.
    static std::vector<Widgets::TrophyViewData> GetTrophiesViewsInfo(
        const std::vector<std::int32_t>& trophyGoals, engine::DateTime oldestDate, engine::DateTime today,
        const Widgets::Calendar::Months* months, const std::shared_ptr<engine::ui::Sprite>& activeIcon,
        const std::shared_ptr<engine::ui::Sprite>& inactiveIcon);
    static constexpr const char* MONTH_LOCKIT_KEY_TEMPLATE = "month_{0}";
    // A full bar's fill move: at a month change, and back from a won level.
    static constexpr float CHANGE_FULL_FILL_SECONDS = 1.05f;
    static constexpr float REFILL_FULL_FILL_SECONDS = 4.8f;

    void OpenLevelsTab();
    void OpenTrophiesTab();
    void BackFromDailyChoicePanel();
    // The opening's animations of a won level: done.
    bool AnimationsDone() const { return _animationsDone; }

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService) {
        _windowsAnalyticsService = std::move(windowsAnalyticsService);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void MonthChangedCallback(engine::DateTime month);
    void CallOnTrophyButtonClicked(std::int32_t scrollIndex, Widgets::TrophyItemView* trophyItem,
                                   std::int32_t trophyIndex, engine::DateTime date);
    engine::Task<> AnimateIfRequiredAsync(
        std::optional<Scripts::DataManger::Services::DailyLevelsPanelData> data,
        bool animationForLevelsPanelsRequired);
    void RebuildTrophiesList();
    void ShowLevelChoicePanel(bool shown);
    std::int32_t MonthCount(engine::DateTime month, std::vector<bool>& received) const;
    void Send(void (Analytics::WindowsAnalyticsService::*event)());
    void Listen(engine::ui::Button* button, void (DailyWindow::*handler)());
    template <class... Args>
    static void Raise(engine::Event<Args...>& event, Args... args) {
        if (event.Count() > 0)
            event.Invoke(args...);
    }

    engine::Ref<Widgets::DefaultTopPanel> _topPanel;
    engine::Ref<Widgets::Calendar> _calendar;
    engine::Ref<Widgets::TrophiesProgressBar> _trophiesBar;
    engine::Ref<Widgets::TabSwitcher> _tabSwitcher;
    engine::Ref<Widgets::LevelChoicePanel> _levelChoicePanel;
    engine::Ref<Widgets::TrophiesScroll> _trophiesScroll;
    engine::Ref<engine::ui::Button> _closeLevelChoicePanelButton;
    engine::Ref<engine::ui::Button> _bottomCloseLevelChoicePanelButton;
    engine::Ref<engine::GameObject> _buttonsContainer;
    engine::Ref<engine::GameObject> _trophiesProgressBarContainer;
    engine::Ref<engine::GameObject> _dailyContent;
    engine::Ref<engine::GameObject> _trophiesContent;
    engine::Ref<engine::ui::RectTransform> _trophiesContentRectTransform;
    engine::Ref<engine::ui::Button> _startButton;
    engine::Ref<engine::ui::Text> _startTitle;
    engine::Ref<engine::ui::Text> _startDescription;
    engine::Ref<engine::ui::Image> _startIcon;
    engine::Ref<engine::GameObject> _loader;
    std::shared_ptr<engine::ui::Sprite> _playIcon;
    std::shared_ptr<engine::ui::Sprite> _lockIcon;

    const Widgets::Calendar::Months* _months = nullptr;
    std::vector<std::int32_t> _trophyGoals;
    engine::DateTime _currentDate;
    std::shared_ptr<std::vector<Widgets::TrophyViewData>> _trophiesViewsInfo =
        std::make_shared<std::vector<Widgets::TrophyViewData>>();
    // The running month change's fill; made at the first change (a source cannot be copied with the
    // template).
    std::shared_ptr<engine::CancellationTokenSource> _trophiesBarCancellation;
    std::vector<std::pair<engine::Event<>*, engine::HandlerId>> _buttonHandlers;
    std::shared_ptr<Analytics::WindowsAnalyticsService> _windowsAnalyticsService;
    bool _animationsDone = true;

    engine::Event<Scripts::DataManger::Services::ICalendarNumberDay*> _onDayChosen;
    engine::Event<> _onPlayClicked;
    engine::Event<> _onSettingsClicked;
    engine::Event<> _onBackClicked;
    engine::Event<> _onDestroyed;
    engine::Event<std::int32_t, engine::DateTime> _onTrophyClicked;
    engine::Event<> _onPlayAudioClick;
    engine::Event<> _onAllDaysCompleted;
};

}  // namespace Client::Windows
