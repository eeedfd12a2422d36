/*
 * Shows a place medal and a score, and animates both from their last values to the target ones.
 * Initialize stores the data and draws the starting look; ShowAsync then reads the stored data,
 * plays the score and medal sequences side by side and clears the animation flag. Initialize
 * therefore has to come first.
 */
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

void PlaceLeaderboardPanel::SetParts(const Parts& parts) {
    _button = parts.button;
    _placeIcon = parts.placeIcon;
    _placeCanvasGroup = parts.placeCanvasGroup;
    _scoreText = parts.scoreText;
    _placesIcons = parts.placesIcons;
}

void PlaceLeaderboardPanel::OnDestroy() {
    if (_button)
        _button->OnClick().RemoveAll();
}

// Place is a zero-based index into the three icons: 0 to 2 give a sprite, while -1 or 3 gives
// null.
std::shared_ptr<engine::ui::Sprite> PlaceLeaderboardPanel::Medal(std::int32_t place) const {
    return place >= 0 && place < static_cast<std::int32_t>(_placesIcons.size()) ? _placesIcons[place]
                                                                                : nullptr;
}

void PlaceLeaderboardPanel::Initialize(const ViewData& data) {
    _viewData = data;
    // Data to be animated starts from the last values, so that ShowAsync has something to move
    // away from; otherwise the target shows at once.
    const std::int32_t place = data.IsAnimated ? data.LastPlace : data.TargetPlace;
    const std::int32_t score = data.IsAnimated ? data.LastScore : data.TargetScore;
    if (_placeIcon)
        _placeIcon->SetSprite(Medal(place));
    if (_scoreText) {
        // A score of 0 hides the label instead of showing "0".
        _scoreText->GetGameObject().SetActive(score != 0);
        _scoreText->SetText(score != 0 ? std::to_string(score) : "");
    }
}

engine::Task<> PlaceLeaderboardPanel::ShowAsync() {
    if (!_viewData.IsAnimated)
        co_return;
    // A last score of 0 left the label inactive, and the new score would roll in unseen: from 0 to
    // 40, the label must be on before "40" is written.
    if (_scoreText && !_scoreText->GetGameObject().ActiveSelf())
        _scoreText->GetGameObject().SetActive(true);
    engine::Sequence both = engine::Sequence::Create();
    if (_viewData.LastScore != _viewData.TargetScore)
        both.Join(ScoreAnimation());
    if (_viewData.LastPlace != _viewData.TargetPlace)
        both.Join(MedalAnimation());
    engine::Ref<PlaceLeaderboardPanel> self(*this);
    engine::Task<> done = engine::tween::AwaitCompletion(both, GetCancellationTokenOnDestroy());
    co_await done;
    // The panel may be gone once the wait ends, so the reference is tested before the member is
    // touched. Clearing the flag keeps a second ShowAsync from replaying the same change.
    if (self)
        _viewData.IsAnimated = false;
}

// Rises and fades out, takes the new content below its place, then comes back up fading in.
engine::Sequence PlaceLeaderboardPanel::ScoreAnimation() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!_scoreText)
        return sequence;
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*_scoreText);
    // The text is fixed when the sequence is built, so a later Initialize doesn't alter a roll
    // under way.
    const std::string text = std::to_string(_viewData.TargetScore);
    sequence.Append(engine::tween::MoveAnchoredY(rect, rect.AnchoredPosition().y + moveOffset, animDuration)
                        .SetEase(engine::Ease::InQuad));
    sequence.Join(engine::tween::Fade(*_scoreText, 0, animDuration));
    engine::Ref<engine::ui::Text> score = _scoreText;
    // Runs while the label is faded out, which hides both the new text and the jump. With an
    // offset of 30 and a start at 0, y goes to 30, jumps to -30 and returns to 0.
    sequence.AppendCallback([score, text, offset = moveOffset] {
        if (!score)
            return;
        score->SetText(text);
        engine::ui::RectTransform& moved = engine::ui::RequireRectTransform(*score);
        moved.SetAnchoredPosition({moved.AnchoredPosition().x, -offset});
    });
    sequence.Append(engine::tween::MoveAnchoredY(rect, 0, animDuration).SetEase(engine::Ease::OutQuad));
    sequence.Join(engine::tween::Fade(*_scoreText, 1, animDuration));
    return sequence;
}

// Swaps the sprite while faded out, but without the score's jump below: the medal rises by 30 and
// sinks back to 0 from above.
engine::Sequence PlaceLeaderboardPanel::MedalAnimation() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!_placeIcon)
        return sequence;
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*_placeIcon);
    sequence.Append(engine::tween::MoveAnchoredY(rect, rect.AnchoredPosition().y + moveOffset, animDuration)
                        .SetEase(engine::Ease::InQuad));
    if (_placeCanvasGroup)
        sequence.Join(engine::tween::Fade(*_placeCanvasGroup, 0, animDuration));
    engine::Ref<engine::ui::Image> medal = _placeIcon;
    // The sprite is looked up now and held by the callback; a target place outside the icons sets
    // a null sprite.
    sequence.AppendCallback([medal, sprite = Medal(_viewData.TargetPlace)] {
        if (medal)
            medal->SetSprite(sprite);
    });
    sequence.Append(engine::tween::MoveAnchoredY(rect, 0, animDuration).SetEase(engine::Ease::OutQuad));
    if (_placeCanvasGroup)
        sequence.Join(engine::tween::Fade(*_placeCanvasGroup, 1, animDuration));
    return sequence;
}

}  // namespace Client::Widgets
