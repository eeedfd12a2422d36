#pragma once

#include <string_view>

#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools::Extensions {

// Dates and flags in the engine's preferences (PlayerPrefs). A date is kept as the text entry holding the
// decimal number of its packed 64-bit form (DateTime::ToBinary: the ticks, and the kind in bits 62 and 63; a
// local date as its UTC instant, read back in the reading device's zone). A flag is the integer entry 1 or 0.
// Every write saves the store at once.
class PlayerPrefsExtensions {
  public:
    // The default when the key is absent. Throws engine::ArgumentError when the entry is not a decimal 64-bit
    // number, or its number holds no date; the entry is left as it is.
    static engine::DateTime GetDate(std::string_view key, engine::DateTime defaultValue = {});
    // GetDate for stored values that must never stop the game: an entry that holds no date reads as the
    // default, logged as an error naming the key.
    static engine::DateTime GetDateOrDefault(std::string_view key, engine::DateTime defaultValue);
    static void SetDate(std::string_view key, engine::DateTime value);
    // The default when the key is absent; otherwise true exactly when the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace Orvanta::Core::Tools::Extensions
