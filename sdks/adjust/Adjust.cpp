/*
 * Imitates the attribution SDK on the desktop: calls change the state held by the App's
 * AdjustControl, and tests read or script that state through the same object. Requests for the id
 * and the attribution take their value at once and hand it over when the scripted timing says.
 * Tracking calls first move to the main thread, then pass through the forgotten check, the log,
 * the analytics journal and finally the control's record. Log lines depend on the log level of the
 * stored configuration.
 */
#include "sdks/adjust/Adjust.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "engine/text/NumberFormat.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/common/AnalyticsJournal.h"
#include "sdks/common/RandomId.h"
#include "sdks/common/StandInLog.h"

namespace sdks::adjust {
namespace {

constexpr const char* kSdk = "Adjust";

void Log(const AdjustControl& control, const std::string& message) {
    if (!control.Silent())
        LogStandIn(kSdk, message);
}

// Pairs keep their order and duplicates stay: currency=USD followed by level=3 gives
// "{currency=USD, level=3}", and an empty list gives "{}".
std::string Describe(const AdjustParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    return "{" + text + "}";
}

// An event's journal entry: its token is all the service knows of it and stays out, so the entry is named
// "event" and holds the partner parameters, then the callback parameters.
void AppendTexts(EventParameters& parameters, const AdjustParameters& texts) {
    for (const auto& [key, value] : texts)
        parameters.emplace_back(key, value);
}

}  // namespace

AdjustControl& AdjustControl::Current() {
    return engine::App::Current().Local<AdjustControl>();
}

bool AdjustControl::Silent() const {
    // Before the start there is no level to obey, so lines are written.
    if (!_config)
        return false;
    if (_config->logLevel == AdjustLogLevel::Suppress)
        return _config->allowSuppressLogLevel;
    return _config->logLevel != AdjustLogLevel::Info;
}

void AdjustControl::ChangeAttribution(AdjustAttribution attribution, Timing timing) {
    // The new value is stored even when nobody can be told, so a change made before InitSdk is
    // what GetAttribution answers after the start.
    _attribution = attribution;
    if (!_config || !_config->attributionChanged)
        return;
    // The callback is copied into the task, so a delayed or off-thread delivery does not read the
    // control's configuration again.
    Deliver(timing, [callback = _config->attributionChanged, attribution = std::move(attribution)] {
        callback(attribution);
    });
}

void Adjust::InitSdk(AdjustConfig config) {
    auto& control = AdjustControl::Current();
    // Read before the move below, which leaves config unfit for reading.
    bool production = config.environment == AdjustEnvironment::Production;
    control._config = std::move(config);
    // Only missing values are made up: an id or attribution set through the control before the
    // start survives, and a second InitSdk keeps the earlier ones.
    if (!control._adid)
        control._adid = RandomHexId(32);
    if (!control._attribution) {
        AdjustAttribution organic;
        organic.trackerName = "Organic";
        organic.network = "Organic";
        control._attribution = std::move(organic);
    }
    Log(control, production ? "started (production)" : "started (sandbox)");
}

void Adjust::GetAdid(std::function<void(const std::string&)> callback) {
    auto& control = AdjustControl::Current();
    // The value is fixed when the request is made; an id set while the answer is under way reaches
    // only later requests.
    std::string adid = control._config ? control._adid.value_or("") : "";
    Deliver(control._adidAnswers.Next().timing,
            [callback = std::move(callback), adid = std::move(adid)] { callback(adid); });
}

void Adjust::GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> callback) {
    auto& control = AdjustControl::Current();
    std::optional<AdjustAttribution> attribution = control._config ? control._attribution : std::nullopt;
    Deliver(
        control._attributionAnswers.Next().timing,
        [callback = std::move(callback), attribution = std::move(attribution)] { callback(attribution); });
}

void Adjust::TrackEvent(AdjustEvent event) {
    engine::RunOnMainThread([event = std::move(event)]() mutable {
        auto& control = AdjustControl::Current();
        // Checked when the task runs on the main thread, not when the caller asked, so an event
        // still queued when GdprForgetMe runs is dropped.
        if (control._forgotten)
            return;
        // The event token identifies the app's event to the service: it stays out of the log.
        Log(control, "event partner " + Describe(event.partnerParameters) + " callback " +
                         Describe(event.callbackParameters));
        EventParameters journalled;
        AppendTexts(journalled, event.partnerParameters);
        AppendTexts(journalled, event.callbackParameters);
        AnalyticsJournal::Append(kSdk, "event", journalled);
        // The move comes last because the log and the journal read the event's parameters first.
        control._events.push_back(std::move(event));
    });
}

void Adjust::TrackAdRevenue(AdjustAdRevenue adRevenue) {
    engine::RunOnMainThread([adRevenue = std::move(adRevenue)]() mutable {
        auto& control = AdjustControl::Current();
        if (control._forgotten)
            return;
        Log(control, "ad revenue " + engine::FormatNumber(adRevenue.revenue) + " " + adRevenue.currency +
                         " from " + adRevenue.source);
        EventParameters journalled{
            {"source", adRevenue.source},      {"revenue", adRevenue.revenue},
            {"currency", adRevenue.currency},  {"network", adRevenue.adRevenueNetwork},
            {"unit", adRevenue.adRevenueUnit}, {"placement", adRevenue.adRevenuePlacement}};
        // Callback parameters follow the six fixed entries and are appended as they are, so a key
        // such as "source" could occur twice.
        AppendTexts(journalled, adRevenue.callbackParameters);
        AnalyticsJournal::Append(kSdk, "ad_revenue", journalled);
        control._adRevenues.push_back(std::move(adRevenue));
    });
}

void Adjust::SetPushToken(const std::string& token) {
    auto& control = AdjustControl::Current();
    control._pushToken = token;
    Log(control, "push token set");
}

void Adjust::GdprForgetMe() {
    auto& control = AdjustControl::Current();
    control._forgotten = true;
    Log(control, "asked to forget this device");
}

}  // namespace sdks::adjust
