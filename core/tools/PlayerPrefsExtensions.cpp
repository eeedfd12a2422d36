/*
 * Keeps dates as decimal text and flags as integers in the preferences. The readers test for the
 * key first, so an absent entry gives the caller's default without being parsed, and the writers
 * save right after setting. GetDateOrDefault wraps GetDate and turns its ArgumentError into a log
 * entry and the default.
 */
#include "core/tools/PlayerPrefsExtensions.h"

#include <string>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberParse.h"

namespace Orvanta::Core::Tools::Extensions {

using engine::PlayerPrefs;

engine::DateTime PlayerPrefsExtensions::GetDate(std::string_view key, engine::DateTime defaultValue) {
    if (!PlayerPrefs::HasKey(key))
        return defaultValue;
    const std::string text = PlayerPrefs::GetString(key);
    const auto packed = engine::ParseInt64(text);
    if (!packed) {
        throw engine::ArgumentError("The date under \"" + std::string(key) +
                                    "\" is not a decimal 64-bit number: \"" + text + "\"");
    }
    try {
        return engine::DateTime::FromBinary(*packed);
    } catch (const std::invalid_argument& error) {
        // A number can parse and still hold no date; that failure becomes the same exception type
        // as unparsable text, which is the one type GetDateOrDefault catches.
        throw engine::ArgumentError("The date under \"" + std::string(key) + "\": " + error.what());
    }
}

engine::DateTime PlayerPrefsExtensions::GetDateOrDefault(std::string_view key,
                                                         engine::DateTime defaultValue) {
    try {
        return GetDate(key, defaultValue);
    } catch (const engine::ArgumentError& error) {
        // The entry is not rewritten, so a later read of it fails and logs again.
        engine::Log::Error(std::string(error.what()) + "; it reads as the default.");
        return defaultValue;
    }
}

void PlayerPrefsExtensions::SetDate(std::string_view key, engine::DateTime value) {
    PlayerPrefs::SetString(key, std::to_string(value.ToBinary()));
    PlayerPrefs::Save();
}

bool PlayerPrefsExtensions::GetBool(std::string_view key, bool defaultValue) {
    if (!PlayerPrefs::HasKey(key))
        return defaultValue;
    return PlayerPrefs::GetInt(key) == 1;
}

void PlayerPrefsExtensions::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    PlayerPrefs::Save();
}

}  // namespace Orvanta::Core::Tools::Extensions
