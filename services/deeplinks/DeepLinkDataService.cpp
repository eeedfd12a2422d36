/*
 * Turns a notification link's query into one waiting key and a time, then tells listeners through
 * the event. The receiving method fills the state, while the placement check empties only the key.
 * The time therefore stays readable after a screen has claimed the link, and the kept signature
 * stops a repeat from refilling the key.
 */
#include "services/deeplinks/DeepLinkDataService.h"

#include <algorithm>
#include <cctype>

#include "engine/net/UrlEscape.h"

namespace Client::Scripts::DataManger::Services {

namespace {

std::string ValueOf(const DeepLinkDataService::Query& query, const std::string& name) {
    auto found = query.find(name);
    return found == query.end() ? std::string() : engine::net::UnescapeUrl(found->second);
}

// Empty text counts as blank too, so the empty string ValueOf gives for a missing key is turned
// away here.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void DeepLinkDataService::OnReceiveDynamicLinkHandle(const std::string& deepLinkType,
                                                     const std::optional<Query>& query) {
    if (!query)
        return;
    std::string key = ValueOf(*query, "key");
    std::string time = ValueOf(*query, "notification_time");
    if (IsBlank(key))
        return;
    std::string signature = deepLinkType + "|" + key + "|" + time;
    if (_lastHandledSignature == signature)
        return;
    _lastHandledSignature = std::move(signature);
    // Key and time are stored before the event is raised, so a listener can already ask for them
    // inside its handler.
    _key = std::move(key);
    _notificationTime = std::move(time);
    _onDeepLinkReceived.Invoke();
}

bool DeepLinkDataService::IsAnythingToShow(const std::string& placement) {
    if (_key.empty() || _key.find(placement) == std::string::npos)
        return false;
    _key.clear();
    return true;
}

engine::DateTime DeepLinkDataService::GetNotificationTime() const {
    if (_notificationTime.empty())
        return engine::DateTime::MinValue;
    auto time = engine::DateTime::ParseExact(_notificationTime, "u");
    return time ? time->Date() : engine::DateTime::MinValue;
}

}  // namespace Client::Scripts::DataManger::Services
