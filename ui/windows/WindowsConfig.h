#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "ui/windows/BaseWindow.h"

namespace Orvanta::UI {

// A further list of window templates. As a data asset it names registered templates by resource path:
//
//     {"$type": "AdditionalWindowsConfig", "_windows": ["windows/ShopWindow"], "_hasIdBeenSet": false}
class AdditionalWindowsConfig : public engine::DataAsset {
  public:
    AdditionalWindowsConfig() = default;
    explicit AdditionalWindowsConfig(std::vector<std::shared_ptr<BaseWindow>> windows);

    // The first template that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetWindow(std::string_view windowName) const {
        for (const auto& window : _windows)
            if (auto match = std::dynamic_pointer_cast<T>(window))
                return match;
        return nullptr;
    }

    // Reads the asset's text, loading every template it names. Throws engine::ResourceError for a path with
    // no window template, engine::json::JsonError for malformed text.
    static std::shared_ptr<AdditionalWindowsConfig> Load(std::string_view text);
    // Registers the asset types "AdditionalWindowsConfig" and "WindowsConfig" with the current App's
    // resources.
    static void RegisterAssetTypes();

  private:
    std::vector<std::shared_ptr<BaseWindow>> _windows;
    bool _hasIdBeenSet = false;  // kept from the asset, read by nothing
};

// The catalogue of window templates, looked up by the simple name of a window's class. A found template is
// remembered under its name. As a data asset:
//
//     {"$type": "WindowsConfig", "_windows": ["windows/SettingsWindow"],
//      "_additionalWindowsConfigs": ["windows/MoreWindows"]}
class WindowsConfig : public engine::DataAsset {
  public:
    WindowsConfig() = default;
    WindowsConfig(std::vector<std::shared_ptr<BaseWindow>> windows,
                  std::vector<std::shared_ptr<AdditionalWindowsConfig>> additionalWindowsConfigs);

    // The template remembered under the name when it is a T (the search stops there, even when it is not);
    // else the first template of the list that is a T; else the first answer of the additional
    // configurations, in their order. A found template is remembered under the name.
    template <class T>
    std::shared_ptr<T> GetWindow(const std::string& windowName) {
        if (auto known = _windowsById.find(windowName); known != _windowsById.end())
            return std::dynamic_pointer_cast<T>(known->second);
        std::shared_ptr<T> found;
        for (const auto& window : _windows)
            if ((found = std::dynamic_pointer_cast<T>(window)))
                break;
        for (size_t i = 0; !found && i < _additionalWindowsConfigs.size(); ++i)
            found = _additionalWindowsConfigs[i]->GetWindow<T>(windowName);
        if (found)
            _windowsById.emplace(windowName, found);
        return found;
    }
    // Adds the template unless it is listed, and remembers it under the name unless the name is taken.
    void AddWindow(const std::string& windowName, std::shared_ptr<BaseWindow> window);
    // Adds the configuration unless it is listed.
    void AddConfig(std::shared_ptr<AdditionalWindowsConfig> windowsConfig);

    static std::shared_ptr<WindowsConfig> Load(std::string_view text);

  private:
    std::vector<std::shared_ptr<BaseWindow>> _windows;
    std::vector<std::shared_ptr<AdditionalWindowsConfig>> _additionalWindowsConfigs;
    std::unordered_map<std::string, std::shared_ptr<BaseWindow>> _windowsById;
};

}  // namespace Orvanta::UI
