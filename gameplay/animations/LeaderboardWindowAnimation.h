#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::Animations {

// The staggered entry and exit of the leaderboard's place lists (sliding and fading) and buttons (scaling
// and fading). Show and Hide return sequences for the screen to play and await.
class LeaderboardWindowAnimation : public engine::Component {
  public:
    // What the animation moves of one place list.
    struct PlaceList {
        engine::Ref<engine::ui::CanvasGroup> group;
        engine::Ref<engine::ui::RectTransform> rect;
    };

    std::vector<PlaceList> PlaceLeaderboardLists;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> Buttons;
    float ItemDuration = 0.5f;
    float ButtonDuration = 0.2f;
    float Stagger = 0.06f;
    float OffScreenOffset = 500.0f;
    engine::Ease MoveEase = engine::Ease::OutExpo;

    // Lists come in from the right, then the buttons grow in.
    engine::Sequence Show();
    // Lists leave to the left, then the buttons shrink away.
    engine::Sequence Hide();

  private:
    void SetHiddenState();
    engine::Sequence ButtonSequence(engine::ui::CanvasGroup& button, bool showing) const;
    float ButtonStart(std::size_t j) const;
};

}  // namespace Client::Animations
