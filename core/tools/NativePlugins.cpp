#include "core/tools/NativePlugins.h"

#include "core/tools/PersistentService.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::Tools {
namespace {

class DesktopLocalePlugin final : public ILocalePlugin {
  public:
    std::string GetLocale() override { return engine::App::Current().GetPlatform().device.locale; }
};

class DesktopGeolocationPlugin final : public IGeolocationPlugin {
  public:
    std::optional<std::string> GetCountryCode() override { return std::nullopt; }
};

struct PluginsState {
    std::shared_ptr<ILocalePlugin> locale;
    std::shared_ptr<IGeolocationPlugin> geolocation;
};

PluginsState& State() {
    return ServiceState<PluginsState>();
}

}  // namespace

ILocalePlugin& NativePlugins::Locale() {
    PluginsState& state = State();
    if (!state.locale)
        state.locale = std::make_shared<DesktopLocalePlugin>();
    return *state.locale;
}

IGeolocationPlugin& NativePlugins::Geolocation() {
    PluginsState& state = State();
    if (!state.geolocation)
        state.geolocation = std::make_shared<DesktopGeolocationPlugin>();
    return *state.geolocation;
}

void NativePlugins::Install(std::shared_ptr<ILocalePlugin> plugin) {
    State().locale = std::move(plugin);
}

void NativePlugins::Install(std::shared_ptr<IGeolocationPlugin> plugin) {
    State().geolocation = std::move(plugin);
}

}  // namespace Orvanta::Core::Tools
