/*
 * Declares two popups behind the abstract windows of the class services, which can drive them
 * through Initialize, Show and ContinueButton without knowing their parts. SetParts comes first,
 * then Initialize with the data, then Show, which returns the opening sequence. The parts are kept
 * as engine::Ref members and tested before they are filled or animated.
 */
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "gameplay/animations/HatAnimation.h"
#include "screens/widgets/classes/ClassesCards.h"
#include "screens/widgets/elements/CustomSlider.h"
#include "services/classes/AClassesWindows.h"

namespace Client::Widgets {

// After a quiz: the class worked on and the next one, and a bar that fills by the quiz just done.
class ProgressClassesPopup : public Scripts::DataManger::Services::AProgressClassesPopup {
  public:
    // Null by default: a part left out is skipped when the popup is filled and played.
    struct Parts {
        engine::ui::Text* progressText = nullptr;
        engine::ui::Button* continueButton = nullptr;
        ClassViewItem* targetClass = nullptr;
        ClassViewItem* nextClass = nullptr;
        CustomSlider* progressSlider = nullptr;
        Animations::HatAnimation* hatAnimation = nullptr;
        Animations::ConfettiAnimation* confettiAnimation = nullptr;
    };

    void SetParts(const Parts& parts);
    void Initialize(const Scripts::DataManger::Services::ClassesProgressInfoData& data) override;
    engine::Sequence Show() override;
    // Callers must allow for null, as Parts may leave the button out.
    engine::ui::Button* ContinueButton() const override { return _continueButton.Get(); }
    // Works on the given view alone and ignores a null one, so it can take an optional part
    // directly.
    static void UpdateClassesIcons(ClassViewItem* view,
                                   const Scripts::DataManger::Services::ClassesIconData& data);

  private:
    // Started by a callback in Show's sequence and not awaited; moves the bar from the previous
    // quiz to the current one.
    engine::Task<> AnimateBarAsync();

    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<ClassViewItem> _targetClass;
    engine::Ref<ClassViewItem> _nextClass;
    engine::Ref<CustomSlider> _progressSlider;
    engine::Ref<Animations::HatAnimation> _hatAnimation;
    engine::Ref<Animations::ConfettiAnimation> _confettiAnimation;
    // Kept from Initialize because the bar moves only later, when the sequence gets to it, and
    // must use the numbers shown in the text.
    std::int32_t _maxValue = 0;
    std::int32_t _currentValue = 0;
};

// A new class, or the top of the ladder: the emblem pops up with confetti.
class CongratulationClassesPopup : public Scripts::DataManger::Services::ACongratulationClassesPopup {
  public:
    struct Parts {
        ClassViewItem* itemClass = nullptr;
        // The object that Initialize shrinks to nothing and Show pops up.
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        engine::ui::Text* descriptionText = nullptr;
        engine::ui::Text* classesText = nullptr;
        engine::ui::Button* continueButton = nullptr;
        Animations::ConfettiAnimation* confettiAnimation = nullptr;
    };

    void SetParts(const Parts& parts);
    void Initialize(const Scripts::DataManger::Services::CongratulationViewData& data) override;
    // Expects Initialize to have run; without it the pop has no hidden pose to start from.
    engine::Sequence Show() override;
    engine::ui::Button* ContinueButton() const override { return _continueButton.Get(); }

  protected:
    // Clears the sound listeners, then lets the base class finish.
    void OnDestroy() override;

  private:
    engine::Ref<ClassViewItem> _itemClass;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _classesText;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<Animations::ConfettiAnimation> _confettiAnimation;
};

}  // namespace Client::Widgets
