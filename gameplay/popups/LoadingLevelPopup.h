#pragma once

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "ui/windows/BaseLoadingWindow.h"

namespace Client::Game::Loadings {

// The waiting pop-up shown while levels load. OnClose is raised only when the pop-up closes itself (its own
// close action or the back key), not when its opener closes it through the window manager.
class LoadingLevelPopup : public Orvanta::UI::BaseLoadingWindow {
  public:
    // The pop-up's line while the levels load.
    static constexpr const char* KEY_LOADING = "loading_levels_text";

    void SetButton(engine::ui::Button* button) { _button = button; }
    engine::Event<>& OnClose() { return _onClose; }

    engine::Sequence CloseNative() override;

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> _button;
    engine::Event<> _onClose;
};

}  // namespace Client::Game::Loadings
