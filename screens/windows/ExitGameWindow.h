#pragma once

#include "screens/windows/ExitWindow.h"

namespace Client::Windows {

// The pop-up before leaving a running level: with a description, and closing at once.
class ExitGameWindow : public ExitWindow {
  public:
    void SetDescription(engine::ui::Text* description) { _description = description; }

    void Initialize(std::function<void()> onExit, std::function<void()> onCancel) {
        ExitWindow::Initialize(ExitType::Game, std::move(onExit), std::move(onCancel));
    }

    // Closes without animation and returns no sequence; a completion action runs at once, as the window has
    // closed by then.
    engine::Sequence Close() override;
    engine::Sequence Close(std::function<void()> closeCallback) override;

  protected:
    void ExitApp() override;
    void ExitGame() override;

  private:
    void ShowDescription();

    engine::Ref<engine::ui::Text> _description;
};

}  // namespace Client::Windows
