#pragma once

#include <array>
#include <memory>

#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/widgets/menu/MenuParts.h"
#include "services/leaderboard/PlaceViewData.h"

namespace Client::Widgets {

// The menu header's leaderboard place: the medal of the player's league and the player's score. After a
// completed theme it rolls the score and swaps the medal from their last values to the new ones.
class PlaceLeaderboardPanel : public APlaceLeaderboardPanel {
  public:
    using ViewData = Scripts::DataManger::Services::PlaceViewData;

    struct Parts {
        engine::ui::Button* button = nullptr;
        engine::ui::Image* placeIcon = nullptr;
        engine::ui::CanvasGroup* placeCanvasGroup = nullptr;
        engine::ui::Text* scoreText = nullptr;
        // Bronze, silver, gold.
        std::array<std::shared_ptr<engine::ui::Sprite>, 3> placesIcons;
    };

    float animDuration = 0.6f;
    float moveOffset = 30;

    void SetParts(const Parts& parts);

    void Initialize(const ViewData& data);
    // Animates from the last to the target values when the data asks for it; at once otherwise.
    engine::Task<> ShowAsync();
    void StartScoreAnimation() override { ShowAsync().Forget(); }

    engine::ui::Button* LeaderboardButton() const { return _button.Get(); }
    const ViewData& Data() const { return _viewData; }

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::ui::Sprite> Medal(std::int32_t place) const;
    engine::Sequence ScoreAnimation();
    engine::Sequence MedalAnimation();

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _placeIcon;
    engine::Ref<engine::ui::CanvasGroup> _placeCanvasGroup;
    engine::Ref<engine::ui::Text> _scoreText;
    std::array<std::shared_ptr<engine::ui::Sprite>, 3> _placesIcons;
    ViewData _viewData;
};

}  // namespace Client::Widgets
