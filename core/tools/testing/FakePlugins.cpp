#include "core/tools/testing/FakePlugins.h"

#include <stdexcept>

namespace Orvanta::Core::Tools::testing {

std::string FakeLocalePlugin::GetLocale() {
    if (!locale)
        throw std::runtime_error("The locale plug-in failed.");
    return *locale;
}

std::optional<std::string> FakeGeolocationPlugin::GetCountryCode() {
    ++calls;
    if (fails) throw std::runtime_error("geolocation plug-in failed");
    return countryCode;
}

void InstalledFakePlugins::Install() {
    NativePlugins::Install(locale);
    NativePlugins::Install(geolocation);
}

}  // namespace Orvanta::Core::Tools::testing
