#pragma once

namespace Orvanta::Core::Tools {

// The culture that formatting and parsing use on every thread that has not chosen its own: the C++ global
// locale (which, for a named locale, also sets the C library's). Process-wide.
class CultureDefaults {
  public:
    CultureDefaults() = delete;

    // Makes the invariant culture the default culture and the default user-interface culture: the global
    // locale becomes the classic "C" locale, so numbers read and write "." as the decimal point whatever the
    // machine's settings. The program has no separate user-interface culture: texts come from the
    // localisation, not from the locale.
    static void UseInvariantCulture();
};

}  // namespace Orvanta::Core::Tools
