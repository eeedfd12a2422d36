#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/widgets/small/ShineRotator.h"
#include "ui/skeletal/SkeletalAnimator.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The short splash that celebrates a claimed hint gift: the gift opens in a turning shine, the label with
// the number of hints jumps up, the gift fades away and the splash closes itself.
class GiveShopsGiftSplash : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    struct Parts {
        Orvanta::UI::Skeletal::SkeletalAnimator* giftAnimator = nullptr;
        engine::ui::CanvasGroup* giftCanvas = nullptr;
        engine::ui::CanvasGroup* hintContainer = nullptr;
        engine::ui::RectTransform* hintContainerTransform = nullptr;
        engine::ui::Text* hintText = nullptr;
        Widgets::ShineRotator* shineRotator = nullptr;
        // The drawn lid, lifted as the gift opens; optional.
        engine::ui::RectTransform* lid = nullptr;
    };
    void SetParts(const Parts& parts);

    float jumpHeight = 400;
    float duration = 0.6f;

    // The label: "plus_hint_count" for one hint, "plus_hint_count_1" for two, "plus_hint_count_2" for more,
    // with the count in place of {0}; hidden and shrunk to nothing until the show.
    void Initialize(std::int32_t count);
    // The base show; the celebration then runs on its own and ends in the splash's own close.
    engine::Sequence Show() override;

    // Raised when the gift opens, for its sound.
    engine::Event<>& OnPlatSoundSfx() { return _onPlatSoundSfx; }

  protected:
    void OnDestroy() override;

  private:
    engine::Task<> CelebrateAsync(engine::CancellationToken destroyed);

    engine::Ref<Orvanta::UI::Skeletal::SkeletalAnimator> _giftAnimator;
    engine::Ref<engine::ui::CanvasGroup> _giftCanvas;
    engine::Ref<engine::ui::CanvasGroup> _hintContainer;
    engine::Ref<engine::ui::RectTransform> _hintContainerTransform;
    engine::Ref<engine::ui::Text> _hintText;
    engine::Ref<Widgets::ShineRotator> _shineRotator;
    engine::Ref<engine::ui::RectTransform> _lid;
    engine::Event<> _onPlatSoundSfx;
};

}  // namespace Client::Windows
