#include "sdks/facebook/Facebook.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/common/AnalyticsJournal.h"
#include "sdks/common/StandInLog.h"
#include "sdks/facebook/FacebookControl.h"

namespace sdks::facebook {
namespace {

constexpr const char* kSdk = "Facebook";

}  // namespace

FacebookControl& FacebookControl::Current() {
    return engine::App::Current().Local<FacebookControl>();
}

bool Facebook::IsInitialized() {
    return FacebookControl::Current()._initialized;
}

void Facebook::Init(std::function<void()> onInitComplete) {
    auto& control = FacebookControl::Current();
    Answer<> answer = control._init.Next();
    Deliver(answer.timing, [&control, answer, onInitComplete = std::move(onInitComplete)] {
        if (answer.Failed()) {
            LogStandIn(kSdk, "initialisation failed: " + *answer.failure, engine::LogLevel::Warning);
            return;
        }
        control._initialized = true;
        LogStandIn(kSdk, "initialised");
        if (onInitComplete)
            onInitComplete();
    });
}

void Facebook::ActivateApp() {
    ++FacebookControl::Current()._activations;
    LogStandIn(kSdk, "app activated");
}

void Facebook::SetAutoLogAppEventsEnabled(bool enabled) {
    FacebookControl::Current()._autoLogAppEvents = enabled;
}

void Facebook::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           EventParameters parameters) {
    engine::RunOnMainThread(
        [name = std::string(name), valueToSum, parameters = std::move(parameters)]() mutable {
            auto& control = FacebookControl::Current();
            if (!control._initialized) {
                LogStandIn(kSdk, "app event " + name + " before initialisation is dropped",
                           engine::LogLevel::Warning);
                return;
            }
            LogStandIn(kSdk, "app event " + name + " " + ToLogText(parameters));
            AnalyticsJournal::Append(kSdk, name, parameters);
            control._events.push_back({std::move(name), valueToSum, std::move(parameters)});
        });
}

std::string Facebook::AppId() {
    return FacebookControl::Current()._appId;
}

}  // namespace sdks::facebook
