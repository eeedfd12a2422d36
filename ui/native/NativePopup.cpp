/*
 * Shows native alert dialogs and brings the player's answer back to the main thread. Both public
 * methods go through Show, which posts the dialog to the user-interface thread and returns without
 * waiting for an answer. The pressed button then queues its callback on the dispatcher.
 */
#include "ui/native/NativePopup.h"

#include <memory>
#include <optional>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/loop/App.h"
#include "engine/platform/AlertDialogs.h"
#include "ui/native/AndroidNativeHelper.h"

namespace Orvanta::UI::Native {

namespace {

using Core::Tools::EngineMainThreadDispatcher;

void Show(engine::AlertDialog dialog, std::function<void()> positiveCallback,
          std::function<void()> negativeCallback) {
    // Taken on the main thread: the App is not for the user-interface thread to reach.
    std::shared_ptr<engine::IAlertDialogs> alerts = engine::App::Current().GetPlatform().alerts;
    // Shared because the answer comes after Show has returned: the posted action and the dialog's
    // handler each hold the listener, which keeps both callbacks alive until then.
    auto callback =
        std::make_shared<PopupCallback>([positiveCallback = std::move(positiveCallback),
                                         negativeCallback = std::move(negativeCallback)](int which) {
            if (which == NativePopup::BUTTON_POSITIVE)
                EngineMainThreadDispatcher::Instance().Enqueue(positiveCallback);
            else if (which == NativePopup::BUTTON_NEGATIVE)
                EngineMainThreadDispatcher::Instance().Enqueue(negativeCallback);
        });
    // Everything is captured by value, since the caller's strings and this function's locals may
    // be gone when the action runs.
    AndroidNativeHelper::RunOnAndroidUiThread([alerts, dialog = std::move(dialog), callback] {
        alerts->Show(dialog, [callback](engine::AlertButton button) {
            // An answer other than Positive counts as negative, so the listener receives -1 or -2
            // here.
            callback->onClick(button == engine::AlertButton::Positive ? NativePopup::BUTTON_POSITIVE
                                                                      : NativePopup::BUTTON_NEGATIVE);
        });
    });
}

}  // namespace

void NativePopup::ShowPopup(const std::string& title, const std::string& message,
                            const std::string& positiveBtnText, const std::string& negativeBtnText,
                            std::function<void()> positiveCallback, std::function<void()> negativeCallback) {
    Show({title, message, positiveBtnText, negativeBtnText}, std::move(positiveCallback),
         std::move(negativeCallback));
}

void NativePopup::ShowDialogInfoPopup(const std::string& title, const std::string& message,
                                      const std::string& btnTitle, std::function<void()> positiveCallback) {
    // The missing text leaves the dialog without a negative button, so there is no callback for
    // one.
    Show({title, message, btnTitle, std::nullopt}, std::move(positiveCallback), nullptr);
}

}  // namespace Orvanta::UI::Native
