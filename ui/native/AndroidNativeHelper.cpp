#include "ui/native/AndroidNativeHelper.h"

#include "core/tools/AndroidTools.h"
#include "engine/loop/App.h"
#include "engine/tasks/ThreadPool.h"

namespace Orvanta::UI::Native {

namespace {

// The helper's state in one App; the thread finishes its work and joins when the App ends.
struct NativeHelperState {
    int currentSdk = -1;
    engine::ThreadPool uiThread{1};
};

NativeHelperState& State() {
    return engine::App::Current().Local<NativeHelperState>();
}

}  // namespace

const sdks::plugins::Activity& AndroidNativeHelper::Activity() {
    return Core::Tools::AndroidTools::Activity();
}

int AndroidNativeHelper::AndroidSDKInt() {
    NativeHelperState& state = State();
    if (state.currentSdk == -1)
        state.currentSdk = engine::App::Current().GetPlatform().device.apiLevel;
    return state.currentSdk;
}

void AndroidNativeHelper::RunOnAndroidUiThread(std::function<void()> action) {
    State().uiThread.Enqueue(std::move(action));
}

}  // namespace Orvanta::UI::Native
