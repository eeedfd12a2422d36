#pragma once

#include "User.pb.h"
#include "engine/event/Event.h"
#include "gameplay/settings/Place.h"

namespace Client::Scripts::Game {

// The game's settings window as its callers see it: one opening at a time, and the buttons a caller may follow.
// The four events are emptied when the window is destroyed, so a caller subscribes again at each opening.
class ISettingsService {
  public:
    virtual ~ISettingsService() = default;

    // Opens the settings window for the place; does nothing while a window it opened is not yet destroyed.
    virtual void OpenSettingsWindow(Data::Place place) = 0;

    virtual engine::Event<>& OnRestartLevelButtonClicked() = 0;
    virtual engine::Event<com::orvanta::quintavo::FontSize>& OnChangeFontSizeButtonClicked() = 0;
    virtual engine::Event<com::orvanta::quintavo::KeyboardType>& OnChangeKeyboardTypeButtonClicked() = 0;
    virtual engine::Event<>& OnBackToMenuButtonClicked() = 0;
};

}  // namespace Client::Scripts::Game
