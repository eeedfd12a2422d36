/*
 * Creates the Android provider on the first request and keeps it in the current App's local state,
 * which owns it; callers get a reference and must not delete it.
 */
#include "keyboard/height/KeyboardHeightProvider.h"

#include <memory>

#include "engine/loop/App.h"
#include "keyboard/height/AndroidKeyboardHeightProvider.h"

namespace Client::Scripts::Keyboard {
namespace {

struct ProviderState {
    std::unique_ptr<IKeyboardHeightProvider> instance;
};

}  // namespace

IKeyboardHeightProvider& KeyboardHeightProvider::GetProvider() {
    auto& instance = engine::App::Current().Local<ProviderState>().instance;
    if (!instance)
        instance = std::make_unique<AndroidKeyboardHeightProvider>();
    return *instance;
}

}  // namespace Client::Scripts::Keyboard
