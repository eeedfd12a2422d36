#pragma once

#include <cstdint>
#include <vector>

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "services/classes/ClassesViewData.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Scripts::DataManger::Services {

// The classes window and pop-ups as the classes service drives them; the screens derive from these.

class AKnowledgeClassesWindow : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    // One card per row, in order; activeIndex is the card scrolled to once shown.
    virtual void Initialize(const std::vector<ClassesInfo>& classes, std::int32_t activeIndex) = 0;
    // Raised once when the player closes the window.
    engine::Event<>& OnClosed() { return _onClosed; }

  protected:
    engine::Event<> _onClosed;
};

class AProgressClassesPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    virtual void Initialize(const ClassesProgressInfoData& data) = 0;
    virtual engine::ui::Button* ContinueButton() const = 0;
    engine::Event<>& OnPlaySound() { return _onPlaySound; }

  protected:
    engine::Event<> _onPlaySound;
};

class ACongratulationClassesPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    virtual void Initialize(const CongratulationViewData& data) = 0;
    virtual engine::ui::Button* ContinueButton() const = 0;
    engine::Event<>& OnPlaySound() { return _onPlaySound; }

  protected:
    engine::Event<> _onPlaySound;
};

}  // namespace Client::Scripts::DataManger::Services
