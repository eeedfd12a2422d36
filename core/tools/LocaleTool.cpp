/*
 * Cuts the language and region out of the plug-in's locale text. The language is cached in the
 * service state and its errors are reported and swallowed, while the region and the full text are
 * asked for on each call and let errors through.
 */
#include "core/tools/LocaleTool.h"

#include <exception>
#include <string_view>

#include "core/tools/NativePlugins.h"
#include "core/tools/NonFatalErrors.h"
#include "core/tools/PersistentService.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::Tools {
namespace {

// An empty text means that no language has been read yet.
struct LocaleState {
    std::string locale;
};

constexpr size_t kLanguageLength = 2;
// In "en_US" the language is at 0 and 1, the separator at 2, and the region starts at 3.
constexpr size_t kRegionStart = 3;

// The plug-in's locale text, which must be at least `length` characters long to hold the part asked for.
std::string LocaleOfLength(size_t length, std::string_view part) {
    std::string locale = NativePlugins::Locale().GetLocale();
    if (locale.size() < length)
        throw engine::ArgumentError("The device locale \"" + locale + "\" holds no " + std::string(part) +
                                    ".");
    return locale;
}

}  // namespace

std::string LocaleTool::GetLocale() {
    std::string& cached = ServiceState<LocaleState>().locale;
    if (!cached.empty())
        return cached;
    try {
        std::string language = LocaleOfLength(kLanguageLength, "language code").substr(0, kLanguageLength);
        engine::Log::Info("Locale: " + language);
        // Stored after the read has succeeded, so a failure leaves the cache empty.
        cached = language;
        return language;
    } catch (const std::exception& error) {
        NonFatalErrors::LogException(error);
        return {};
    }
}

std::string LocaleTool::GetRegion() {
    // Three characters are enough: "de_" gives an empty region, while "de" throws.
    return LocaleOfLength(kRegionStart, "region").substr(kRegionStart);
}

std::string LocaleTool::GetFullLocale() {
    return NativePlugins::Locale().GetLocale();
}

}  // namespace Orvanta::Core::Tools
