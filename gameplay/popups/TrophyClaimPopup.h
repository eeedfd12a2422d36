#pragma once

#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Game {

// The claim of a daily trophy: showing asks for the "win" sound and starts the confetti; closing is the
// claim ("tap", then ClaimButtonClicked, then the close).
class TrophyClaimPopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    // The claim button's label.
    static constexpr const char* KEY_CLAIM = "claim_but";

    void SetParts(engine::ui::Image* trophyIcon, engine::ui::Text* description,
                  Animations::ConfettiAnimation* confettiAnimation) {
        _trophyIcon = trophyIcon;
        _description = description;
        _confettiAnimation = confettiAnimation;
    }

    engine::Event<std::string>& OnPlayWinSound() { return _onPlayWinSound; }
    engine::Event<>& ClaimButtonClicked() { return _claimButtonClicked; }

    void Init(std::shared_ptr<engine::ui::Sprite> trophyIcon, const std::string& description);
    void OnShowed() override;
    void OnCloseButtonClicked() override;

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Image> _trophyIcon;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<Animations::ConfettiAnimation> _confettiAnimation;
    engine::Event<std::string> _onPlayWinSound;
    engine::Event<> _claimButtonClicked;
};

}  // namespace Client::Game
