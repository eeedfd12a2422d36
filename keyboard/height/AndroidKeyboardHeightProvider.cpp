/*
 * Reads the system keyboard's height through a plug-in handle kept in the current App's local
 * state. The constructor and the question share one lazy accessor, so whichever succeeds first
 * creates the handle and later calls reuse it.
 */
#include "keyboard/height/AndroidKeyboardHeightProvider.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/keyboard/KeyboardHelper.h"

namespace Client::Scripts::Keyboard {
namespace {

// The class handle, _keyboardHelper.
struct KeyboardHelperHandle {
    std::optional<sdks::plugins::KeyboardHelper> keyboardHelper;
};

sdks::plugins::KeyboardHelper& RequireHelper() {
    auto& handle = engine::App::Current().Local<KeyboardHelperHandle>().keyboardHelper;
    // When emplace() throws, the optional stays empty, which is what makes the next call try
    // again.
    if (!handle)
        handle.emplace();
    return *handle;
}

}  // namespace

AndroidKeyboardHeightProvider::AndroidKeyboardHeightProvider() {
    try {
        // Called only to create the handle early; an SdkError here does not stop construction.
        RequireHelper();
    } catch (const sdks::SdkError& error) {
        engine::Log::Warning(std::string("[KeyboardHeightProvider] ") +
                             sdks::plugins::KeyboardHelper::CLASS_NAME +
                             " is not reachable: " + error.what());
    }
}

std::int32_t AndroidKeyboardHeightProvider::GetKeyboardHeight() {
    return RequireHelper().getKeyboardHeight();
}

}  // namespace Client::Scripts::Keyboard
