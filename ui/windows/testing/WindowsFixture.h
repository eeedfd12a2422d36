#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/testing/RecordingAdsController.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "ui/windows/WindowsConfig.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Orvanta::UI::testing {

// An App with a window manager made the way the game makes it: copied from a template by a scope that also
// holds the InstantiateManager and a recording ads controller. Its layers: Fullscreen from 0, Popup from 100
// with a shadow, Splash from 200, Popover from 300 with a shadow. Tests add window templates to `config`.
class WindowsFixture : public engine::testing::AppFixture {
  protected:
    static constexpr std::array<WindowLayerSettings, 4> kLayers = {{
        {WindowLayersEnum::Fullscreen, 0, false},
        {WindowLayersEnum::Popup, 100, true},
        {WindowLayersEnum::Splash, 200, false},
        {WindowLayersEnum::Popover, 300, true},
    }};

    WindowsFixture();

    // A template of T in the layer, listed in the configuration under T's class name.
    template <class T>
    std::shared_ptr<T> AddWindow(const std::string& name, WindowLayersEnum layer) {
        auto windowTemplate = CreateWindowTemplate<T>(name, layer);
        config->AddWindow(name, windowTemplate);
        return windowTemplate;
    }

    WindowLayer& Layer(WindowLayersEnum layer) const;

    std::shared_ptr<Ads::testing::RecordingAdsController> ads;
    std::shared_ptr<WindowsConfig> config;
    std::shared_ptr<engine::GameObject> managerTemplate;
    WindowsManager* manager = nullptr;
};

}  // namespace Orvanta::UI::testing
