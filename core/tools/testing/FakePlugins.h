#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/tools/NativePlugins.h"

namespace Orvanta::Core::Tools::testing {

// A locale plug-in that answers `locale`, or fails while it holds none.
class FakeLocalePlugin final : public ILocalePlugin {
  public:
    std::string GetLocale() override;

    std::optional<std::string> locale = "en_US";
};

class FakeGeolocationPlugin final : public IGeolocationPlugin {
  public:
    std::optional<std::string> GetCountryCode() override;

    std::optional<std::string> countryCode;
    bool fails = false;  // throws instead of answering
    int calls = 0;
};

// Fakes installed as the current App's plug-ins.
struct InstalledFakePlugins {
    InstalledFakePlugins() { Install(); }
    // Installs them again, in a new App.
    void Install();

    std::shared_ptr<FakeLocalePlugin> locale = std::make_shared<FakeLocalePlugin>();
    std::shared_ptr<FakeGeolocationPlugin> geolocation = std::make_shared<FakeGeolocationPlugin>();
};

}  // namespace Orvanta::Core::Tools::testing
