/*
 * Stands in for system dialogs by logging each alert and queueing it with its callback until
 * Answer picks it by index. One mutex guards the queue, so showing, listing and answering may come
 * from different threads.
 */
#include "engine/platform/AlertDialogs.h"

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace engine {

void LoggedAlertDialogs::Show(AlertDialog dialog, std::function<void(AlertButton)> onAnswer) {
    std::string buttons = "[" + dialog.positiveButton + "]";
    if (dialog.negativeButton)
        buttons += " [" + *dialog.negativeButton + "]";
    Log::Info("Alert: " + dialog.title + ": " + dialog.message + " " + buttons);
    std::lock_guard lock(_mutex);
    _pending.push_back({std::move(dialog), std::move(onAnswer)});
}

std::vector<AlertDialog> LoggedAlertDialogs::Pending() const {
    std::lock_guard lock(_mutex);
    std::vector<AlertDialog> dialogs;
    for (const Entry& entry : _pending)
        dialogs.push_back(entry.dialog);
    return dialogs;
}

void LoggedAlertDialogs::Answer(std::size_t index, AlertButton button) {
    Entry entry;
    {
        std::lock_guard lock(_mutex);
        // Both checks come before the entry is taken, so a refused answer leaves the queue
        // unchanged.
        if (index >= _pending.size())
            throw ArgumentError("No pending alert dialog at that index");
        if (button == AlertButton::Negative && !_pending[index].dialog.negativeButton) {
            throw ArgumentError("The alert dialog has no negative button");
        }
        entry = std::move(_pending[index]);
        // Later dialogs move down by one: after answering index 0, the former index 1 is 0.
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Called after the lock is released, so the callback may itself show or answer a dialog
    // without deadlock.
    if (entry.onAnswer)
        entry.onAnswer(button);
}

}  // namespace engine
