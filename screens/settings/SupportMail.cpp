/*
 * Gathers what the running app knows about itself and its device into a plain record, and turns
 * such a record into a mail body and a mailto link. Only the gathering step reads global state;
 * both builders work from their argument alone. The link builder calls the body builder and
 * escapes the finished text as a whole, so the body is composed with real line feeds and unescaped
 * values.
 */
#include "screens/settings/SupportMail.h"

#include "gametools/GameConstants.h"
#include "core/tools/DevVersion.h"
#include "core/tools/SessionManager.h"
#include "core/tools/StringExtensions.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "platform/firebase/CrashlyticsManager.h"

namespace Client::Scripts::Game {

namespace Keys = Client::GameConstants::PlayerPrefsKeys;

SupportMailFacts CurrentSupportMailFacts() {
    const engine::Platform& platform = engine::App::Current().GetPlatform();
    SupportMailFacts facts{
        .address = Client::GameConstants::SupportMail(),
        .productName = engine::App::Current().ProductName(),
        .utcTime = engine::DateTime::UtcNow().ToString("G"),
        .operatingSystem = platform.device.operatingSystem,
        .deviceType = engine::ToString(platform.device.type),
        .deviceModel = platform.device.model,
        .deviceId = platform.device.uniqueIdentifier,
        .appVersion = platform.application.version,
        .buildNumber = Orvanta::Core::Tools::DevVersion::GetBuildNumber(),
        .sessionId = Orvanta::Core::Tools::SessionManager::SessionID(),
        .attributionUserId = Orvanta::Crashlytics::CrashlyticsManager::GetDefaultUserId(),
    };
    // Both keys or neither: with one of them missing, both optionals stay empty.
    if (engine::PlayerPrefs::HasKey(Keys::ABTestName) && engine::PlayerPrefs::HasKey(Keys::ABGroupName)) {
        facts.abTestName = engine::PlayerPrefs::GetString(Keys::ABTestName);
        facts.abGroupName = engine::PlayerPrefs::GetString(Keys::ABGroupName);
    }
    return facts;
}

std::string BuildSupportMailBody(const SupportMailFacts& facts) {
    std::string body = "\n\n\n\n\n------DO NOT DELETE------\n";
    body += "UTC Time: " + facts.utcTime + "\n";
    body += "OS: " + facts.operatingSystem + "\n";
    body += "Device Type: " + facts.deviceType + "\n";
    body += "Device Model: " + facts.deviceModel + "\n";
    body += "Device ID: " + facts.deviceId + "\n";
    // Version "1.4.2" with build "142" gives "1.4.2(142)", with no space between them.
    body += "App Version: " + facts.appVersion + "(" + facts.buildNumber + ")\n";
    body += "Session ID: " + facts.sessionId + "\n";
    body += "Adjust User ID: " + facts.attributionUserId + "\n";
    // Tests presence, not content, so two stored empty strings still give the line. Both must be
    // set before either is dereferenced.
    if (facts.abTestName && facts.abGroupName)
        body += "User Info: " + *facts.abTestName + " | " + *facts.abGroupName + "\n";
    body += "-------------------------";
    return body;
}

std::string BuildSupportMailUrl(const SupportMailFacts& facts) {
    using Orvanta::Core::Tools::Extensions::UrlEscape;
    // The address goes in as it stands. Escaping keeps a product name such as "A & B" inside the
    // subject, as "A%20%26%20B"; a bare "&" would start another field.
    return "mailto:" + facts.address + "?subject=" + UrlEscape(facts.productName) +
           "&body=" + UrlEscape(BuildSupportMailBody(facts));
}

}  // namespace Client::Scripts::Game
