#include "services/deeplinks/DeepLinkDataService.h"

#include <algorithm>
#include <cctype>

namespace Client::Scripts::DataManger::Services {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A query value as the link meant it: "+" is a space, "%XX" the byte XX; a "%" not followed by two
// hexadecimal digits stays as it is.
std::string DecodeQueryValue(const std::string& value) {
    std::string decoded;
    decoded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
                   HexValue(value[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string ValueOf(const DeepLinkDataService::Query& query, const std::string& name) {
    auto found = query.find(name);
    return found == query.end() ? std::string() : DecodeQueryValue(found->second);
}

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
