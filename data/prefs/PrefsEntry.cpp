/*
 * Keeps a date as the decimal text of its 64-bit binary form, which Write produces and Read parses
 * back.
 */
#include "data/prefs/PrefsEntry.h"

#include "engine/errors/Errors.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace Orvanta::Core::Tools::Extensions {

engine::DateTime PrefsEntry<engine::DateTime>::Read(std::string_view key, engine::DateTime defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key))
        return defaultValue;
    const std::string text = engine::PlayerPrefs::GetString(key);
    const std::optional<std::int64_t> packed = engine::ParseInt64(text);
    // Only a missing entry gives the default. Text that does not parse as an integer, including
    // empty text, throws and names the key and the text.
    if (!packed)
        throw engine::ArgumentError("The preference \"" + std::string(key) + "\" holds no date: \"" + text +
                                    "\"");
    return engine::DateTime::FromBinary(*packed);
}

void PrefsEntry<engine::DateTime>::Write(std::string_view key, engine::DateTime value) {
    engine::PlayerPrefs::SetString(key, engine::FormatNumber(value.ToBinary()));
}

}  // namespace Orvanta::Core::Tools::Extensions
