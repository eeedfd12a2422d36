#include "sdks/engineanalytics/EngineAnalytics.h"

#include <string>
#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/common/AnalyticsJournal.h"
#include "sdks/common/StandInLog.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"

namespace sdks::engineanalytics {

EngineAnalyticsControl& EngineAnalyticsControl::Current() {
    return engine::App::Current().Local<EngineAnalyticsControl>();
}

void EngineAnalyticsControl::Send(CustomEventRecord event) {
    LogStandIn("Engine analytics", "event " + event.name + " " + ToLogText(event.parameters));
    _sent.push_back(std::move(event));
}

void EngineAnalytics::CustomEvent(std::string_view name, EventParameters parameters) {
    engine::RunOnMainThread([event = CustomEventRecord{std::string(name), std::move(parameters)}]() mutable {
        auto& control = EngineAnalyticsControl::Current();
        AnalyticsJournal::Append("Engine", event.name, event.parameters);
        if (control._resumed)
            control.Send(std::move(event));
        else
            control._heldBack.push_back(std::move(event));
    });
}

void EngineAnalytics::ResumeInitialization() {
    engine::RunOnMainThread([] {
        auto& control = EngineAnalyticsControl::Current();
        if (control._resumed)
            return;
        control._resumed = true;
        LogStandIn("Engine analytics", "initialisation resumed");
        auto heldBack = std::move(control._heldBack);
        control._heldBack.clear();
        for (auto& event : heldBack)
            control.Send(std::move(event));
    });
}

}  // namespace sdks::engineanalytics
