#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "engine/object/Object.h"
#include "gameplay/modes/IQuizWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Gameplay {

// The quiz's screens from the window manager, made from the packaged catalogue when first asked for.
class QuizScreens final : public GameLifecycle::Modes::IQuizScreens {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::IQuizScreens>;
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager>;

    explicit QuizScreens(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager);

    GameLifecycle::Modes::IQuizWindow* GetQuizWindow() override;
    void OpenExitConfirmation(std::function<void()> onExit, std::function<void()> onCancel) override;

  private:
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
};

}  // namespace Client::Gameplay
