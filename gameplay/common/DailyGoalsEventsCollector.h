#pragma once

#include <cstdint>

#include "engine/event/Event.h"

namespace Client::Scripts::Services {

// The relay between the play of a level and the daily goals: the gameplay reports what the player did, the
// goals listen. One shared instance; a report with no listener does nothing.
class DailyGoalsEventsCollector {
  public:
    engine::Event<std::int32_t>& OnReadOutWord() { return _onReadOutWord; }
    engine::Event<>& OnFinishBasicLevel() { return _onFinishBasicLevel; }
    engine::Event<>& OnUseHint() { return _onUseHint; }
    engine::Event<>& OnFinishDailyLevel() { return _onFinishDailyLevel; }

    void CallOnReadOutWord(std::int32_t countWords) { _onReadOutWord.Invoke(countWords); }
    void CallOnFinishBasicLevel() { _onFinishBasicLevel.Invoke(); }
    void CallOnUseHint() { _onUseHint.Invoke(); }
    void CallOnFinishDailyLevel() { _onFinishDailyLevel.Invoke(); }

  private:
    engine::Event<std::int32_t> _onReadOutWord;
    engine::Event<> _onFinishBasicLevel;
    engine::Event<> _onUseHint;
    engine::Event<> _onFinishDailyLevel;
};

}  // namespace Client::Scripts::Services
