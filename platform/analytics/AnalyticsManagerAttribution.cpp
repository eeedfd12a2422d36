// The analytics manager's attribution: the stored record, the attribution platform's answers and changes,
// and the "adjust_attribution" event.
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AnalyticsManagerState.h"
#include "platform/analytics/AnalyticsTools.h"
#include "platform/analytics/PlayerPrefsData.h"

namespace Orvanta::Analytics {

using namespace detail;

namespace {

float SecondsSinceInitialization() {
    // The result is in seconds of real time. startInitTime is 0 until it is set, and until then
    // this is the time since program start.
    return static_cast<float>(engine::Time::RealtimeSinceStartup()) - State().startInitTime;
}

// A scalar as its value, anything else as its JSON text.
ParameterValue FromJson(const engine::json::Document& value) {
    return Tools::ScalarParameterValue(value).value_or(ParameterValue(value.dump()));
}

// The record's values, each under a name not yet used; a text form of more than the longest parameter
// text is cut to it and its name listed in "cut_params".
class AttributionParameters {
  public:
    explicit AttributionParameters(EventParameters parameters) : _parameters(std::move(parameters)) {}

    // The first value added under a name wins, so the order of the calls sets the priority. A name
    // already present is skipped even when its earlier value was empty or null.
    void Add(const std::string& name, ParameterValue value) {
        if (_parameters.contains(name))
            return;
        // A null has no text to measure, so it counts as empty, passes the length check and stays
        // a null in the event.
        const std::string text =
            std::holds_alternative<std::monostate>(value) ? std::string() : Tools::ToInvariantText(value);
        if (Tools::CharacterCount(text) > AnalyticsManager::PARAMETER_MAX_LENGTH) {
            _parameters.insert_or_assign(
                name, Tools::LeadingCharacters(text, AnalyticsManager::PARAMETER_MAX_LENGTH));
            _cut.push_back(name);
            return;
        }
        _parameters.insert_or_assign(name, std::move(value));
    }

    EventParameters Finish() && {
        std::string cut;
        // Two cut values give "campaign|click_label". With none cut the parameter is still sent,
        // as an empty text.
        for (const std::string& name : _cut)
            cut += (cut.empty() ? "" : "|") + name;
        _parameters.insert_or_assign("cut_params", std::move(cut));
        return std::move(_parameters);
    }

  private:
    EventParameters _parameters;
    std::vector<std::string> _cut;
};

// The handler id is dropped even when the attribution platform no longer takes part, so
// SubscribeAttributionChanges can subscribe again later.
void UnsubscribeAttributionChanges() {
    ManagerState& state = State();
    if (!state.attributionChangedSubscription)
        return;
    if (auto adjust = AttributionPlatform())
        adjust->OnAttributionChanged().Remove(*state.attributionChangedSubscription);
    state.attributionChangedSubscription.reset();
}

// Once per run for each source, "get" and "changed".
void SendAdjustAttribution(const std::string& from, float timeout, const AttributionData& attribution) {
    ManagerState& state = State();
    // Any source other than "get" uses the flag of "changed". The reference lets the line below
    // set the flag in the shared state, before anything is sent.
    bool& sent = from == "get" ? state.isAttributionGetSent : state.isAttributionChangedSent;
    if (sent)
        return;
    sent = true;
    // After the first change the handler is removed, so further changes in this run are neither
    // reported nor stored.
    if (from == "changed")
        UnsubscribeAttributionChanges();
    EventParameters fixed = WithSessionId();
    fixed.insert_or_assign("from", from);
    fixed.insert_or_assign("timeout", timeout);
    AttributionParameters parameters(std::move(fixed));
    parameters.Add("tracker_token", attribution.TrackerToken);
    parameters.Add("tracker_name", attribution.TrackerName);
    parameters.Add("network", attribution.Network);
    parameters.Add("campaign", attribution.Campaign);
    parameters.Add("adgroup", attribution.AdGroup);
    parameters.Add("creative", attribution.CreativeId);
    parameters.Add("click_label", attribution.ClickLabel);
    parameters.Add("cost_type", attribution.CostType);
    parameters.Add("cost_amount", attribution.CostAmount ? ParameterValue(*attribution.CostAmount)
                                                         : ParameterValue(std::monostate{}));
    parameters.Add("cost_currency", attribution.CostCurrency);
    parameters.Add("fb_inst_ref", attribution.FbInstallReferrer);
    // The raw answer comes last so that it only fills names still free: a raw "network" is ignored
    // because the record's own was added above, while an unknown "click_time" goes in.
    for (const auto& [name, value] : attribution.JsonResponse.items())
        parameters.Add(name, FromJson(value));
    AnalyticsManager::LogEvent("adjust_attribution", std::move(parameters).Finish(),
                               AnalyticPlatforms::Firebase, true);
}

// The new record replaces the stored one, and the stored text is what later GetAttributionData
// calls answer from.
AttributionData Store(const IAttributionPlatform::Attribution& record) {
    AttributionData data = AttributionData::FromRecord(record);
    PlayerPrefsData::SetAttributionData(data.ToString());
    return data;
}

void OnAttributionChanged(const IAttributionPlatform::Attribution& record) {
    SendAdjustAttribution("changed", SecondsSinceInitialization(), Store(record));
}

}  // namespace

namespace detail {

// Calling this again while a subscription exists changes nothing, so a change is not handled
// twice.
void SubscribeAttributionChanges() {
    auto adjust = AttributionPlatform();
    ManagerState& state = State();
    if (!adjust || state.attributionChangedSubscription)
        return;
    state.attributionChangedSubscription = adjust->OnAttributionChanged().Add(&OnAttributionChanged);
}

}  // namespace detail

void AnalyticsManager::GetAttributionData(
    std::function<void(const std::optional<AttributionData>&)> callback) {
    // A stored record answers at once, before this function returns, and sends no event. Text that
    // does not parse counts as no record, and the platform is asked.
    if (auto stored = AttributionData::Parse(PlayerPrefsData::AttributionData())) {
        if (callback)
            callback(stored);
        return;
    }
    // Taken when the question is asked and carried into the answer's handler, so "timeout" does
    // not include the wait for the answer.
    const float timeout = SecondsSinceInitialization();
    auto adjust = AttributionPlatform();
    if (!adjust)
        return;
    adjust->GetAttributionData([callback = std::move(callback),
                                timeout](const std::optional<IAttributionPlatform::Attribution>& record) {
        if (!record) {
            if (callback)
                callback(std::nullopt);
            return;
        }
        // Storing comes before the callback, so a callback that asks for the attribution again is
        // answered from the store instead of starting a second request.
        const AttributionData data = Store(*record);
        if (callback)
            callback(data);
        SendAdjustAttribution("get", timeout, data);
    });
}

}  // namespace Orvanta::Analytics
