#pragma once

#include <functional>
#include <string>

namespace Orvanta::UI::Native {

// The listener a native dialog calls with the code of the pressed button.
class PopupCallback {
  public:
    explicit PopupCallback(std::function<void(int)> action) : _action(std::move(action)) {}
    void onClick(int which) const { _action(which); }

  private:
    std::function<void(int)> _action;
};

// The platform's own alert dialogs, which the player can only answer with a button (no back key, no touch
// outside). They are built on the platform's user-interface thread; the chosen button's callback always runs
// on the game's main thread, through EngineMainThreadDispatcher, which must exist.
class NativePopup {
  public:
    static constexpr int BUTTON_POSITIVE = -1;
    static constexpr int BUTTON_NEGATIVE = -2;
    static constexpr int BUTTON_NEUTRAL = -3;

    static void ShowPopup(const std::string& title, const std::string& message,
                          const std::string& positiveBtnText, const std::string& negativeBtnText,
                          std::function<void()> positiveCallback, std::function<void()> negativeCallback);
    static void ShowDialogInfoPopup(const std::string& title, const std::string& message,
                                    const std::string& btnTitle, std::function<void()> positiveCallback);
};

}  // namespace Orvanta::UI::Native
