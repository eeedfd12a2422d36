#pragma once

#include <cstdint>
#include <functional>
#include <tuple>

#include "screens/windows/GiveShopsGiftSplash.h"
#include "services/hintsreward/IGiftSplashOpener.h"

namespace Client::Windows {

// Opens the game's gift splash for the hint gift: the sound handler joins the splash's sound event, then the
// splash takes its count and opens.
class GiftSplashOpener final : public Scripts::DataManger::Services::IGiftSplashOpener {
  public:
    using Interfaces = std::tuple<Scripts::DataManger::Services::IGiftSplashOpener>;

    void OpenFreeGift(Orvanta::UI::WindowsManager& windowsManager, std::int32_t count,
                      std::function<void()> playSound) override {
        GiveShopsGiftSplash* splash = windowsManager.GetWindow<GiveShopsGiftSplash>();
        if (!splash) {
            windowsManager.Open<GiveShopsGiftSplash>();  // logs the missing template
            return;
        }
        if (playSound)
            splash->OnPlatSoundSfx().Add(std::move(playSound));
        splash->Initialize(count);
        windowsManager.Open(*splash);
    }
};

}  // namespace Client::Windows
