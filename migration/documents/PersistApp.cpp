/*
 * Turns the privately stored texts of the application document into typed values and back. Strings
 * are unwrapped on reading and quoted on writing, counters are parsed with a fallback, and the
 * hint time is parsed strictly. Nothing parsed is cached, so a setter shows at the next read.
 */
#include "migration/documents/PersistApp.h"

#include <string>

#include "engine/text/NumberParse.h"
#include "migration/converters/MigrationError.h"
#include "migration/converters/TextViews.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Extensions::StringExtensions;
using Serialization::WholeNumber;

// Returns a new text and leaves the quotes in the stored one, so reading does not alter what is
// written back.
Text PersistApp::InstallAppVersion() const {
    return StringExtensions::Unwrap(_installAppVersion);
}
// Storing has to go through ToReactString, because a plain assignment would leave out the quotes
// of the stored form.
void PersistApp::SetInstallAppVersion(const Text& value) {
    _installAppVersion = StringExtensions::ToReactString(value);
}
Text PersistApp::AppVersion() const {
    return StringExtensions::Unwrap(_appVersion);
}
void PersistApp::SetAppVersion(const Text& value) {
    _appVersion = StringExtensions::ToReactString(value);
}
Text PersistApp::InstallDate() const {
    return StringExtensions::Unwrap(_installDate);
}
void PersistApp::SetInstallDate(const Text& value) {
    _installDate = StringExtensions::ToReactString(value);
}
Text PersistApp::PrevSoundName() const {
    return StringExtensions::Unwrap(_prevSoundName);
}
void PersistApp::SetPrevSoundName(const Text& value) {
    _prevSoundName = StringExtensions::ToReactString(value);
}
Text PersistApp::SessionDate() const {
    return StringExtensions::Unwrap(_sessionDate);
}
void PersistApp::SetSessionDate(const Text& value) {
    _sessionDate = StringExtensions::ToReactString(value);
}
Text PersistApp::CustomLanguage() const {
    return StringExtensions::Unwrap(_customLanguage);
}
void PersistApp::SetCustomLanguage(const Text& value) {
    _customLanguage = StringExtensions::ToReactString(value);
}
Text PersistApp::InitLevelsLang() const {
    return StringExtensions::Unwrap(_initLevelsLang);
}
void PersistApp::SetInitLevelsLang(const Text& value) {
    _initLevelsLang = StringExtensions::ToReactString(value);
}
Text PersistApp::FontSize() const {
    return StringExtensions::Unwrap(_fontSize);
}
void PersistApp::SetFontSize(const Text& value) {
    _fontSize = StringExtensions::ToReactString(value);
}
Text PersistApp::UserId() const {
    return StringExtensions::Unwrap(_userId);
}
void PersistApp::SetUserId(const Text& value) {
    _userId = StringExtensions::ToReactString(value);
}

// A result of 0 may mean no hints or a text without a number; the caller cannot tell which.
std::int32_t PersistApp::Hints() const {
    return WholeNumber(_hints);
}
// Stored without quotes, unlike the strings above: 5 becomes the text 5.
void PersistApp::SetHints(std::int32_t value) {
    _hints = std::to_string(value);
}
std::int32_t PersistApp::FiftyFifty() const {
    return WholeNumber(_fiftyFifty);
}
void PersistApp::SetFiftyFifty(std::int32_t value) {
    _fiftyFifty = std::to_string(value);
}

// The condition tests whether a number was found, not its value, so a stored time of 0 is returned
// normally.
std::int64_t PersistApp::NextFreeHintTimeUnix() const {
    if (auto time = Serialization::LongNumber(_nextFreeHintTime))
        return *time;
    // The error names the JSON key, not the accessor. It shows a present text in quotes and an
    // absent one as null, so the two cases can be told apart.
    throw MigrationError(std::string(JsonDocument), "nextFreeHintTime",
                         _nextFreeHintTime ? "\"" + *_nextFreeHintTime + "\"" : "null",
                         "the text is no 64-bit integer");
}

void PersistApp::SetNextFreeHintTimeUnix(std::int64_t value) {
    _nextFreeHintTime = std::to_string(value);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
