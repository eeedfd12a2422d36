#pragma once

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/daily/IDailyWindow.h"

namespace Client::Widgets {

// A day cell of the calendar page: its number on a plate whose look tells the day's status, a ring while it
// is the chosen day, a check once completed, a lock while locked. A day of another month shows nothing and
// takes no taps.
class CalendarNumberDay : public engine::Component, public Scripts::DataManger::Services::ICalendarNumberDay {
  public:
    using DayStatus = Scripts::DataManger::Services::CalendarDayStatus;

    struct Parts {
        engine::ui::Image* plate = nullptr;
        engine::ui::Text* number = nullptr;
        engine::ui::Button* button = nullptr;
        engine::GameObject* ring = nullptr;
        engine::GameObject* check = nullptr;
        engine::GameObject* lock = nullptr;
    };
    void SetParts(const Parts& parts);

    void Init(engine::DateTime date, DayStatus status, bool isOtherMonth);
    void SetStatus(DayStatus status);

    engine::DateTime Date() const override { return _date; }
    DayStatus Status() const override { return _status; }
    bool IsOtherMonth() const override { return _isOtherMonth; }
    void SetHighlighted(bool highlighted) override;
    bool IsHighlighted() const { return _highlighted; }

    engine::Event<CalendarNumberDay*>& OnClicked() { return _onClicked; }

  protected:
    void Awake() override;

  private:
    void Redraw();

    engine::Ref<engine::ui::Image> _plate;
    engine::Ref<engine::ui::Text> _number;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _ring;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _lock;
    engine::DateTime _date;
    DayStatus _status = DayStatus::None;
    bool _isOtherMonth = false;
    bool _highlighted = false;
    engine::Event<CalendarNumberDay*> _onClicked;
};

}  // namespace Client::Widgets
