/*
 * Turns JSON assets into window catalogues. The text is first read into a stored form holding
 * resource paths, then LoadAll resolves the paths into shared templates that the finished
 * configuration keeps in asset order. A WindowsConfig names its additional configurations by path
 * too, so loading one loads those through the same resources. Both asset types must therefore be
 * registered before the first load.
 */
#include "ui/windows/WindowsConfig.h"

#include <algorithm>
#include <tuple>

#include "engine/json/Json.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Orvanta::UI {
namespace {

// The stored forms: resource paths.
struct StoredAdditionalConfig {
    std::vector<std::string> _windows;
    bool _hasIdBeenSet = false;
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"_windows", &StoredAdditionalConfig::_windows},
                          engine::json::Field{"_hasIdBeenSet", &StoredAdditionalConfig::_hasIdBeenSet}};
    }
};

// The member names double as the JSON keys through JsonFields, so renaming a key here stops
// existing assets from being read.
struct StoredConfig {
    std::vector<std::string> _windows;
    std::vector<std::string> _additionalWindowsConfigs;
    static constexpr auto JsonFields() {
        return std::tuple{
            engine::json::Field{"_windows", &StoredConfig::_windows},
            engine::json::Field{"_additionalWindowsConfigs", &StoredConfig::_additionalWindowsConfigs}};
    }
};

// Order is kept because GetWindow returns the first template that fits. The first path that yields
// nothing ends the load with an error such as: WindowsConfig: no window template at
// "windows/Nowhere".
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(const std::vector<std::string>& paths, std::string_view owner,
                                        std::string_view kind) {
    std::vector<std::shared_ptr<T>> loaded;
    for (const std::string& path : paths) {
        auto asset = engine::Resources::Load<T>(path);
        if (!asset)
            throw engine::ResourceError(std::string(owner) + ": no " + std::string(kind) + " at \"" + path +
                                        "\"");
        loaded.push_back(std::move(asset));
    }
    return loaded;
}

}  // namespace

AdditionalWindowsConfig::AdditionalWindowsConfig(std::vector<std::shared_ptr<BaseWindow>> windows)
    : _windows(std::move(windows)) {}

std::shared_ptr<AdditionalWindowsConfig> AdditionalWindowsConfig::Load(std::string_view text) {
    auto stored = engine::json::FromJson<StoredAdditionalConfig>(text);
    auto config = std::make_shared<AdditionalWindowsConfig>(
        LoadAll<BaseWindow>(stored._windows, "AdditionalWindowsConfig", "window template"));
    config->_hasIdBeenSet = stored._hasIdBeenSet;
    return config;
}

// The registered names are the values an asset carries under "$type".
void AdditionalWindowsConfig::RegisterAssetTypes() {
    engine::Resources::RegisterAssetType<AdditionalWindowsConfig>("AdditionalWindowsConfig",
                                                                  &AdditionalWindowsConfig::Load);
    engine::Resources::RegisterAssetType<WindowsConfig>("WindowsConfig", &WindowsConfig::Load);
}

WindowsConfig::WindowsConfig(std::vector<std::shared_ptr<BaseWindow>> windows,
                             std::vector<std::shared_ptr<AdditionalWindowsConfig>> additionalWindowsConfigs)
    : _windows(std::move(windows)), _additionalWindowsConfigs(std::move(additionalWindowsConfigs)) {}

void WindowsConfig::AddWindow(const std::string& windowName, std::shared_ptr<BaseWindow> window) {
    // The list takes a copy of the pointer, since the name map below still needs it; moving it
    // here would remember null under the name.
    if (std::ranges::find(_windows, window) == _windows.end())
        _windows.push_back(window);
    _windowsById.emplace(windowName, std::move(window));
}

void WindowsConfig::AddConfig(std::shared_ptr<AdditionalWindowsConfig> windowsConfig) {
    if (std::ranges::find(_additionalWindowsConfigs, windowsConfig) == _additionalWindowsConfigs.end())
        _additionalWindowsConfigs.push_back(std::move(windowsConfig));
}

std::shared_ptr<WindowsConfig> WindowsConfig::Load(std::string_view text) {
    auto stored = engine::json::FromJson<StoredConfig>(text);
    // The two lists are function arguments, so C++ does not fix which loads first; with a bad path
    // in both, either may be the one reported.
    return std::make_shared<WindowsConfig>(
        LoadAll<BaseWindow>(stored._windows, "WindowsConfig", "window template"),
        LoadAll<AdditionalWindowsConfig>(stored._additionalWindowsConfigs, "WindowsConfig",
                                         "additional windows configuration"));
}

}  // namespace Orvanta::UI
