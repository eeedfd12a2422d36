#pragma once

#include <functional>

namespace Client::Scripts::Game {

// What the settings need of the consent platform: whether the player is where consent is asked for, and the
// form that lets the player change it.
class IConsentSettings {
  public:
    virtual ~IConsentSettings() = default;

    virtual bool IsConsentRegion() const = 0;
    // Shows the consent form for changing consent from the settings; onSuccess (may be empty) runs when the
    // player has answered it.
    virtual void ShowConsentFromSettings(std::function<void()> onSuccess) = 0;
};

}  // namespace Client::Scripts::Game
