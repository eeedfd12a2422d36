#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "screens/widgets/daily/DailyLevelElement.h"

namespace Client::Widgets {

// One day of the daily puzzles: its date, a counter of its completed levels out of four and a row of four
// level elements (completed, the next one unlocked, the rest locked). The next level's element plays the day;
// a completed day has none. Initialised once per daily screen.
class LevelChoicePanel : public engine::Component {
  public:
    static constexpr int LEVELS = 4;
    static constexpr const char* MONTH_FORMAT_KEY = "month_{0}";
    // The counter once the count is final; while a won level is still to be animated the number is orange.
    static constexpr const char* COUNT_FORMAT = "<color=#FFAA47>{0}</color> {1} 4";
    static constexpr const char* PENDING_COUNT_FORMAT = "<color=#FF8C00>{0}</color> {1} 4";

    struct Parts {
        std::array<DailyLevelElement*, LEVELS> elements{};
        engine::ui::Text* dateTitle = nullptr;
        engine::ui::Text* countOfLevels = nullptr;
    };
    void SetParts(const Parts& parts);

    // Shows the day with count levels done; with animationForLevelsPanelsRequired the last of them shows as
    // still to play until AnimateCompletedLevelAsync.
    void Init(std::int32_t countOfCompletedLevels, engine::DateTime dailyData,
              bool animationForLevelsPanelsRequired);
    // The level just won turns completed and the next one unlocks; then the counter shows the count.
    engine::Task<> AnimateCompletedLevelAsync(std::int32_t countOfCompletedLevels,
                                              bool animationForLevelsPanelsRequired);
    // Every element swells to 1.1 and back (0.9 s in all).
    engine::Task<> AnimateCompletedAllAsync(engine::CancellationToken token);

    DailyLevelElement* Element(int index) const { return _elements[static_cast<size_t>(index)].Get(); }
    engine::ui::Text* DateTitle() const { return _dateTitle.Get(); }
    engine::ui::Text* CountOfLevels() const { return _countOfLevels.Get(); }
    // The element of the next level was tapped.
    engine::Event<>& OnUnlockElementClicked() { return _onUnlockElementClicked; }

  protected:
    void OnDestroy() override;

  private:
    void SetCounter(const char* format, std::int32_t count);

    std::array<engine::Ref<DailyLevelElement>, LEVELS> _elements;
    engine::Ref<engine::ui::Text> _dateTitle;
    engine::Ref<engine::ui::Text> _countOfLevels;
    engine::Ref<engine::ui::Button> _currentLevelButton;
    std::optional<engine::HandlerId> _currentLevelHandler;
    engine::Event<> _onUnlockElementClicked;
};

}  // namespace Client::Widgets
