#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "model/records/LockType.h"
#include "tutorials/module/TutorialCanvas.h"

namespace Client::Scripts::Tutorials::LockTypes {

// The pop-up that explains one kind of lock: one panel per kind over the dimmed game, and a continue button
// (the input handler's own button).
class FirstLevelWithLocksCanvas : public Orvanta::Tutorials::TutorialCanvas {
  public:
    using LockType = Scripts::Data::LockType;

    struct Panels {
        engine::GameObject* oneLockGroup = nullptr;
        engine::GameObject* oneLockAndQuestionGroup = nullptr;
        engine::GameObject* twoLockGroup = nullptr;
        engine::GameObject* twoLockAndQuestionGroup = nullptr;
        engine::ui::Button* buttonContinue = nullptr;
    };

    FirstLevelWithLocksCanvas() = default;
    FirstLevelWithLocksCanvas(const Parts& parts, const Panels& panels);

    // Shows exactly the panel of the kind.
    void Initialize(LockType lockType);
    // Blocks the game, dims it, waits for continue, hides the panels, brightens and releases the game. Ends
    // as cancelled when the token is, leaving the game blocked for as long as the canvas stands.
    engine::Task<> RunTutorialAsync(engine::CancellationToken token);
    // Hides the four panels and the continue button.
    void HideAll();

    engine::GameObject* PanelOf(LockType lockType) const;
    engine::ui::Button* ContinueButton() const { return _buttonContinue.Get(); }

    static constexpr float kDimmedAlpha = 0.7f;
    static constexpr float kShowDuration = 0.5f;
    static constexpr float kHideDuration = 1.5f;

  private:
    engine::Ref<engine::GameObject> _oneLockGroup;
    engine::Ref<engine::GameObject> _oneLockAndQuestionGroup;
    engine::Ref<engine::GameObject> _twoLockGroup;
    engine::Ref<engine::GameObject> _twoLockAndQuestionGroup;
    engine::Ref<engine::ui::Button> _buttonContinue;
};

}  // namespace Client::Scripts::Tutorials::LockTypes
