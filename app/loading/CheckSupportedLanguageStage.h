#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "gametools/WindowsAnalyticsService.h"
#include "core/loader/ALoadingStage.h"
#include "engine/di/EntryPoints.h"
#include "engine/object/Object.h"
#include "model/SystemLanguageOrvanta.h"
#include "screens/windows/SelectLanguageWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Loading {

// 1701: fixes the game language on the first launch (no stored "lang"): the device's language when the game
// has it, else the player's choice in the language window, which draws above the splash. The start-up waits,
// frame by frame on the loader's token, until the localisation has switched to it, then re-initialises every
// enrolled service in turn. A stored language skips all of it.
class CheckSupportedLanguageStage : public Orvanta::Modules::Base::ALoadingStage,
                                    public engine::di::IDisposable {
  public:
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, Analytics::WindowsAnalyticsService>;

    CheckSupportedLanguageStage(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                                std::shared_ptr<Analytics::WindowsAnalyticsService> windowsAnalyticsService);

    // Whether this run found no stored game language: the first launch. Set at most once per run (per App)
    // and never cleared.
    static bool CHOSEN_ON_THIS_SESSION();

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
    // Stops following the language window.
    void Dispose() override;

  private:
    void ChooseLanguage(Orvanta::Localizations::SystemLanguageOrvanta language);
    void OnPopupLanguageChosen(Orvanta::Localizations::SystemLanguageOrvanta language);

    std::shared_ptr<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Analytics::WindowsAnalyticsService> _windowsAnalyticsService;
    engine::Ref<Windows::SelectLanguageWindow> _window;
    engine::HandlerId _windowHandler{};
    bool _isClosed = false;
    Orvanta::Localizations::SystemLanguageOrvanta _currentLanguage{};
    std::string _deviceLanguage;
};

}  // namespace Client::Loading
