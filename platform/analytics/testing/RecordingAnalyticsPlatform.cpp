/*
 * Stands in for the analytics platforms in tests: events, impressions, properties and user ids
 * handed over become Delivery entries in one shared list, while readiness, failure, id and
 * attribution come from fields the test sets. Install gives AnalyticsManager a factory that makes
 * a platform for the flag it is asked for and keeps it in a map. Of finds that platform again, and
 * To and EventNames filter the shared list, so Install must come before the manager asks for its
 * platforms.
 */
#include "platform/analytics/testing/RecordingAnalyticsPlatform.h"

#include <stdexcept>

#include "engine/tasks/Await.h"

namespace Orvanta::Analytics::testing {

engine::Task<> RecordingAnalyticsPlatform::Initialize(std::function<void()> onInitCallback) {
    for (int frame = 0; frame < readyAfterFrames; ++frame)
        co_await engine::NextFrame();
    // Thrown before _initialized is set, so after a failure IsInitialized stays false and the
    // callback is not called.
    if (failure)
        throw std::runtime_error(*failure);
    _initialized = true;
    onInitCallback();
}

void RecordingAnalyticsPlatform::Record(std::string kind, std::string name, EventParameters parameters) {
    _deliveries->push_back({_flag, std::move(kind), std::move(name), std::move(parameters)});
}

void RecordingAnalyticsPlatform::LogEvent(std::string_view eventKey, EventParameters& parameters) {
    Record("event", std::string(eventKey), parameters);
}

void RecordingAnalyticsPlatform::RecordImpression(std::string kind, const Ads::IAdInfo& adInfo,
                                                  std::optional<std::string_view> placement,
                                                  const EventParameters& additionalParams) {
    // A copy, because additionalParams is const and belongs to the caller. The ad's own values are
    // written last and win: an additional "revenue" of 1 with an ad revenue of 0.02 is recorded as
    // 0.02.
    EventParameters parameters = additionalParams;
    if (placement)
        parameters.insert_or_assign("placement", std::string(*placement));
    parameters.insert_or_assign("revenue", adInfo.Revenue());
    Record(std::move(kind), adInfo.Platform(), std::move(parameters));
}

void RecordingAnalyticsPlatform::SendAdRewardedImpression(const Ads::IAdInfo& adInfo,
                                                          std::string_view placement,
                                                          const EventParameters& additionalParams) {
    RecordImpression("rewarded", adInfo, placement, additionalParams);
}

void RecordingAnalyticsPlatform::SendAdInterstitialImpression(const Ads::IAdInfo& adInfo,
                                                              std::string_view placement,
                                                              const EventParameters& additionalParams) {
    RecordImpression("interstitial", adInfo, placement, additionalParams);
}

void RecordingAnalyticsPlatform::SendAdBannerImpression(const Ads::IAdInfo& adInfo,
                                                        const EventParameters& additionalParams) {
    RecordImpression("banner", adInfo, std::nullopt, additionalParams);
}

void RecordingAnalyticsPlatform::SetUserProperty(std::string_view name, std::string_view property) {
    Record("property", std::string(name) + "=" + std::string(property));
}

void RecordingAnalyticsPlatform::SetUserId(std::string_view id) {
    Record("user id", std::string(id));
}

void RecordingAnalyticsPlatform::FogetMe() {
    Record("forget", "");
}

void RecordingAnalyticsPlatform::GetAttributionData(
    std::function<void(const std::optional<Attribution>&)> callback) {
    ++attributionRequests;
    callback(attribution);
}

engine::Task<std::string> RecordingAnalyticsPlatform::GetUserIdAsync() {
    // Polls once a frame, so the task stays pending until adid gets a value; an id already set is
    // returned without waiting.
    while (adid.empty())
        co_await engine::NextFrame();
    co_return adid;
}

void RecordingPlatforms::Install() {
    deliveries->clear();
    platforms.clear();
    // The factory captures this, so the struct must stay at its address for as long as the manager
    // can call it.
    AnalyticsManager::SetPlatformFactory(
        [this](AnalyticPlatforms flag) -> std::shared_ptr<IAnalyticsPlatform> {
            auto platform = std::make_shared<RecordingAnalyticsPlatform>(flag, deliveries);
            // Runs before the manager gets the platform, so readyAfterFrames and failure are in
            // place when Initialize is called.
            if (configure)
                configure(*platform, flag);
            platforms[flag] = platform;
            return platform;
        });
}

std::shared_ptr<RecordingAnalyticsPlatform> RecordingPlatforms::Of(AnalyticPlatforms flag) const {
    auto found = platforms.find(flag);
    return found == platforms.end() ? nullptr : found->second;
}

std::vector<Delivery> RecordingPlatforms::To(AnalyticPlatforms flag, const std::string& kind) const {
    std::vector<Delivery> selected;
    for (const Delivery& delivery : *deliveries)
        if (delivery.platform == flag && delivery.kind == kind)
            selected.push_back(delivery);
    return selected;
}

std::vector<std::string> RecordingPlatforms::EventNames(AnalyticPlatforms flag) const {
    std::vector<std::string> names;
    // To selects the kind "event" by default, so impressions and properties add no names here.
    for (const Delivery& delivery : To(flag))
        names.push_back(delivery.name);
    return names;
}

}  // namespace Orvanta::Analytics::testing
