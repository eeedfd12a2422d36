#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/daily/Calendar.h"
#include "screens/widgets/daily/TrophiesProgressBar.h"
#include "screens/widgets/panels/DefaultTopPanel.h"
#include "services/daily/IDailyWindow.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The daily screen: the month calendar, the month's trophies bar and the start button of the chosen day,
// under the top panel's back and settings buttons. It keeps no rules of the daily puzzles; the daily service
// drives it and follows its events (raised only while they have listeners).
class DailyWindow : public Orvanta::UI::BaseWindowAnimatedMultiple,
                    public Scripts::DataManger::Services::IDailyWindow {
  public:
    using CalendarDayStatus = Scripts::DataManger::Services::CalendarDayStatus;

    struct Parts {
        Widgets::DefaultTopPanel* topPanel = nullptr;
        Widgets::Calendar* calendar = nullptr;
        Widgets::TrophiesProgressBar* trophiesBar = nullptr;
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
    void SetHideAnimationToPos() override {}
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

    // The back key leads back as the back button does while the service listens; otherwise it closes.
    void OnCloseButtonClicked() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void MonthChangedCallback(engine::DateTime month);
    template <class... Args>
    static void Raise(engine::Event<Args...>& event, Args... args) {
        if (event.Count() > 0)
            event.Invoke(args...);
    }

    engine::Ref<Widgets::DefaultTopPanel> _topPanel;
    engine::Ref<Widgets::Calendar> _calendar;
    engine::Ref<Widgets::TrophiesProgressBar> _trophiesBar;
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
