#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AlertDialog {
    std::string title;
    std::string message;
    std::string positiveButton;
    std::optional<std::string> negativeButton;  // none for a one-button dialog
};

enum class AlertButton { Positive, Negative };

// The system's alert dialogs: they cannot be dismissed, only answered with one of their buttons.
class IAlertDialogs {
  public:
    virtual ~IAlertDialogs() = default;
    virtual void Show(AlertDialog dialog, std::function<void(AlertButton)> onAnswer) = 0;
};

// The desktop's dialogs: each is logged and waits, in showing order, until Answer is called (by a test, a
// debug tool or a window layer). The answer runs on the thread that calls Answer.
class LoggedAlertDialogs final : public IAlertDialogs {
  public:
    void Show(AlertDialog dialog, std::function<void(AlertButton)> onAnswer) override;

    std::vector<AlertDialog> Pending() const;
    // Answers the pending dialog at `index`. Throws ArgumentError when there is none, or for the negative
    // button of a one-button dialog.
    void Answer(std::size_t index, AlertButton button);

  private:
    struct Entry {
        AlertDialog dialog;
        std::function<void(AlertButton)> onAnswer;
    };
    mutable std::mutex _mutex;
    std::vector<Entry> _pending;
};

}  // namespace engine
