#pragma once

#include <optional>
#include <string>

namespace Client::Scripts::Game {

// What a support mail tells the team about the player's device and game.
struct SupportMailFacts {
    std::string address;
    std::string productName;
    std::string utcTime;
    std::string operatingSystem;
    std::string deviceType;
    std::string deviceModel;
    std::string deviceId;
    std::string appVersion;
    std::string buildNumber;
    std::string sessionId;
    std::string attributionUserId;
    // The A/B test's name and group, only when both are stored.
    std::optional<std::string> abTestName{};
    std::optional<std::string> abGroupName{};
};

// The facts of this run: the support address setting, the App's product, version and device, the current UTC
// time in the general pattern, the session, the attribution id the crash reports know ("empty_user" without
// one), and the preferences "abtn" and "abgn".
SupportMailFacts CurrentSupportMailFacts();

// The mail's body: five empty lines, the "DO NOT DELETE" block with one fact a line, a closing line of 25
// hyphens with no line feed after it.
std::string BuildSupportMailBody(const SupportMailFacts& facts);

// "mailto:<address>?subject=<product>&body=<body>", subject and body percent-encoded with spaces as "%20".
std::string BuildSupportMailUrl(const SupportMailFacts& facts);

}  // namespace Client::Scripts::Game
