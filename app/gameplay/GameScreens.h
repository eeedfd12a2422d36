#pragma once

#include <memory>
#include <tuple>

#include "engine/object/Object.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IWinWindow.h"
#include "screens/windows/WinWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Gameplay {

// The word levels' screens from the window manager, each made from the packaged catalogue when first asked
// for and cached there afterwards. The win screen is handed out through a view that speaks the win state's
// terms; the view follows whichever win screen the manager holds now.
class GameScreens final : public GameLifecycle::Data::IGameScreens {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::IGameScreens>;
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager>;

    explicit GameScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager);

    // Each throws engine::InvalidOperationError when the catalogue lacks the screen.
    GameLifecycle::Data::ICommonGameWindow& GetGameWindow() override;
    GameLifecycle::Data::ICommonGameWindow& GetDailyGameWindow() override;
    GameLifecycle::Data::IWinWindow& GetWinWindow() override;

  private:
    class WinScreen final : public GameLifecycle::Data::IWinWindow {
      public:
        void Bind(Windows::WinWindow& window) { _window = &window; }

        Orvanta::UI::BaseWindow& Window() override { return *_window; }
        void Initialize(const GameLifecycle::Data::WinArgs& args) override { _window->Initialize(args); }
        engine::Event<>& OnOpenedWindow() override { return _window->OnOpenedWindow; }
        engine::ui::Button& ContinueButton() override { return *_window->ContinueButton(); }
        engine::ui::Button& ShareButton() override { return *_window->ShareButton(); }
        void SetBlockRaycasts(bool value) override { _window->SetBlockRaycasts(value); }

      private:
        Windows::WinWindow* _window = nullptr;
    };

    template <class TWindow>
    TWindow& Screen(const char* name);

    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    WinScreen _winScreen;
};

}  // namespace Client::Gameplay
