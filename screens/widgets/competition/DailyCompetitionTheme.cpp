/*
 * Shows one theme of the daily competition as in progress, completed or closed, and animates the
 * passage between these looks. Init writes the texts and applies a look at once;
 * AnimateCompleteTheme and AnimateActivateTheme get there over time by folding the progress row
 * away or opening it. The fold is a negative layout spacing worked out from the current heights,
 * which returns to 0 when the animation ends. Sequence callbacks hold a Ref and test it, as the
 * theme can be destroyed while they wait. Sounds of the progress bar are passed on through
 * RaisePlaySound.
 */
#include "screens/widgets/competition/DailyCompetitionTheme.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "gametools/GameConstants.h"
#include "screens/widgets/menu/LayoutSpacingTweens.h"

namespace Client::Widgets {

namespace {

using GameConstants::Colors::CALENDAR_IN_PROGRESS_ORANGE;
using GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY;

// Gives 0 for an object without a RectTransform. The height is the one the layout has produced so
// far, so it is meaningful only after the theme has been laid out.
float HeightOf(const engine::Component& component) {
    const auto* rect = component.GetGameObject().GetComponent<engine::ui::RectTransform>();
    return rect ? rect->GetRect().height : 0;
}

}  // namespace

void DailyCompetitionTheme::SetParts(const Parts& parts) {
    _iconImage = parts.iconImage;
    _scoreBackgroundImage = parts.scoreBackgroundImage;
    _nameText = parts.nameText;
    _scoresRankText = parts.scoresRankText;
    _counterText = parts.counterText;
    _scoreText1 = parts.scoreText1;
    _scoreText2 = parts.scoreText2;
    _scoreCompletedSection = parts.scoreCompletedSection;
    _scoreSection = parts.scoreSection;
    _themeProgressBar = parts.themeProgressBar;
    _flowerAnimation = parts.flowerAnimation;
    _verticalLayoutGroup = parts.verticalLayoutGroup;
}

void DailyCompetitionTheme::Init(const ThemeData& themeData) {
    if (_nameText)
        _nameText->SetText(themeData.ThemeName);
    _themeKey = themeData.ThemeKey;
    if (_counterText)
        _counterText->SetCounterText(std::to_string(themeData.CurrentLevelInTheme), themeData.LevelsCount);
    if (_scoreText1)
        _scoreText1->SetText(engine::Format("+{0}", themeData.Score));
    if (_scoreText2)
        _scoreText2->SetText(std::to_string(themeData.Score));
    // Only Completed and Active change the look here. With another status the parts stay as they
    // are, and the closed look needs its own call to SetClosed.
    _status = themeData.Status;
    if (_status == ThemeStatus::Completed)
        SetCompleted();
    else if (_status == ThemeStatus::Active)
        SetInProgress(themeData);
}

// Sets back each thing that SetCompleted changes, so a theme that was shown as completed can be
// shown as active again.
void DailyCompetitionTheme::SetInProgress(const ThemeData& themeData) {
    SetNameAndIconAlpha(1);
    SetActive(_scoreCompletedSection.Get(), false);
    if (_scoreSection)
        SetActive(&_scoreSection->GetGameObject(), true);
    if (_themeProgressBar) {
        SetActive(&_themeProgressBar->GetGameObject(), true);
        _themeProgressBar->Initialize(themeData.CurrentLevelInTheme, themeData.LevelsCount);
    }
    if (_scoreBackgroundImage)
        _scoreBackgroundImage->SetColor(CALENDAR_IN_PROGRESS_ORANGE);
    SetScoreColors(GAMEPLAY_ORANGE_PRIMARY);
}

// The completed section takes the place of the score section, and the name and icon are dimmed.
void DailyCompetitionTheme::SetCompleted() {
    SetNameAndIconAlpha(kDimmedAlpha);
    SetActive(_scoreCompletedSection.Get(), true);
    if (_scoreSection)
        SetActive(&_scoreSection->GetGameObject(), false);
    if (_scoreBackgroundImage)
        _scoreBackgroundImage->SetColor(engine::Color::White());
    SetScoreColors(BLUES_TEXT_COLOR);
}

// Shares the white background and the text colour with the completed look, but keeps the score
// visible and hides the progress bar.
void DailyCompetitionTheme::SetClosed() {
    SetActive(_scoreCompletedSection.Get(), false);
    if (_scoreSection)
        SetActive(&_scoreSection->GetGameObject(), true);
    if (_themeProgressBar)
        SetActive(&_themeProgressBar->GetGameObject(), false);
    if (_scoreBackgroundImage)
        _scoreBackgroundImage->SetColor(engine::Color::White());
    SetScoreColors(BLUES_TEXT_COLOR);
}

void DailyCompetitionTheme::SetIcon(const std::shared_ptr<engine::ui::Texture>& texture) {
    // Without a texture nothing changes, so an icon hidden by EnableLoader stays hidden.
    if (!_iconImage || !texture)
        return;
    _iconImage->GetGameObject().SetActive(true);
    _iconImage->SetSprite(engine::ui::Sprite::FromTexture(texture));
}

// Swaps the icon for the flower animation. The icon comes back through SetIcon, not through
// DisableLoader.
void DailyCompetitionTheme::EnableLoader() {
    if (_iconImage)
        _iconImage->GetGameObject().SetActive(false);
    if (_flowerAnimation) {
        _flowerAnimation->GetGameObject().SetActive(true);
        _flowerAnimation->Play();
    }
}

void DailyCompetitionTheme::DisableLoader() {
    if (_flowerAnimation)
        _flowerAnimation->Stop();
}

engine::Sequence DailyCompetitionTheme::AnimateCompleteLevelAsync(std::int32_t currentLevelInTheme) {
    // Without a bar the result is an empty sequence, and the counter doesn't move either.
    if (!_themeProgressBar)
        return {};
    // Removing before adding keeps a single subscription however many levels are completed;
    // otherwise the second level would raise each sound twice.
    _themeProgressBar->OnPlaySound().Remove(this, &DailyCompetitionTheme::RaisePlaySound);
    _themeProgressBar->OnPlaySound().Add(this, &DailyCompetitionTheme::RaisePlaySound);
    // The counter moves on to the level after the finished one: completing level 2 takes it to 3.
    // Its sequence is handed to the bar, which returns the one for the caller to play.
    engine::Sequence counter = _counterText ? _counterText->PlayAnimation(currentLevelInTheme + 1) : engine::Sequence();
    return _themeProgressBar->AnimateCompleteLevel(currentLevelInTheme, counter);
}

engine::Sequence DailyCompetitionTheme::AnimateCounter(std::int32_t number) {
    return _counterText ? _counterText->PlayAnimation(number) : engine::Sequence();
}

// The parts inserted at 0 run side by side, and the appended callback tidies up once the longest
// of them is over.
engine::Sequence DailyCompetitionTheme::AnimateCompleteTheme() {
    engine::Sequence sequence = engine::Sequence::Create();
    engine::Ref<DailyCompetitionTheme> self(*this);
    sequence.InsertCallback(0, [self] {
        if (self)
            self->SetActive(self->_scoreCompletedSection.Get(), true);
    });
    sequence.InsertCallback(0, [self] {
        if (self && self->_counterText)
            self->_counterText->GetGameObject().SetActive(false);
    });
    if (_scoreSection) {
        sequence.Insert(0, engine::tween::Fade(*_scoreSection, 0, kScoreFadeSeconds));
        engine::Transform& transform = _scoreSection->GetTransform();
        // Slides the score down by its own height: from a local y of 40 with a height of 60 it
        // ends at -20. The target is fixed when the sequence is built, so build it while the
        // section is at rest.
        sequence.Insert(0, engine::tween::LocalMoveY(transform, transform.LocalPosition().y - HeightOf(*_scoreSection),
                                                      kFoldSeconds));
    }
    // The name is required here because most of the fold distance can come from its height.
    if (_nameText && _verticalLayoutGroup)
        sequence.Insert(0, LayoutSpacingTweens::DOSpacing(*_verticalLayoutGroup, FoldedSpacing(), kFoldSeconds));
    if (_nameText)
        sequence.Insert(0, engine::tween::Fade(*_nameText, kDimmedAlpha, kFoldSeconds));
    if (_iconImage)
        sequence.Insert(0, engine::tween::Fade(*_iconImage, kDimmedAlpha, kFoldSeconds));
    if (_themeProgressBar)
        sequence.Insert(0, _themeProgressBar->GetScaleDownAnimation(kFoldSeconds));
    // Once hidden, the progress row takes up no room in the layout, so the negative spacing that
    // covered it must go back to 0 in the same callback.
    sequence.AppendCallback([self] {
        if (!self)
            return;
        if (self->_verticalLayoutGroup)
            self->_verticalLayoutGroup->SetSpacing(0);
        if (self->_themeProgressBar)
            self->SetActive(&self->_themeProgressBar->GetGameObject(), false);
    });
    return sequence;
}

engine::Sequence DailyCompetitionTheme::AnimateActivateTheme() {
    // Applied at once and not as a step of the sequence, so the row is already folded before the
    // sequence begins to play.
    if (_nameText && _verticalLayoutGroup && _themeProgressBar)
        _verticalLayoutGroup->SetSpacing(FoldedSpacing());
    engine::Sequence sequence = engine::Sequence::Create();
    engine::Ref<DailyCompetitionTheme> self(*this);
    sequence.AppendCallback([self] {
        if (!self)
            return;
        if (self->_themeProgressBar) {
            // Prepared before it is made visible, so the bar doesn't flash up at full size.
            self->_themeProgressBar->PrepareToScaleUpAnimation();
            self->SetActive(&self->_themeProgressBar->GetGameObject(), true);
        }
        self->SetScoreColors(GAMEPLAY_ORANGE_PRIMARY);
    });
    // Joined to the callback above, which takes no time, so recolouring, unfolding and the bar's
    // growth start together right after it.
    if (_scoreBackgroundImage)
        sequence.Join(engine::tween::Recolor(*_scoreBackgroundImage, CALENDAR_IN_PROGRESS_ORANGE, kFoldSeconds));
    if (_verticalLayoutGroup)
        sequence.Join(LayoutSpacingTweens::DOSpacing(*_verticalLayoutGroup, 0, kFoldSeconds));
    if (_themeProgressBar)
        sequence.Join(_themeProgressBar->GetScaleUpAnimation(kFoldSeconds));
    // Runs when the unfolding is over and leaves the sections as SetInProgress would.
    sequence.AppendCallback([self] {
        if (!self)
            return;
        if (self->_verticalLayoutGroup)
            self->_verticalLayoutGroup->SetSpacing(0);
        // The theme is now in play: its score shows, not the completed section.
        SetActive(self->_scoreCompletedSection.Get(), false);
        if (self->_scoreSection)
            SetActive(&self->_scoreSection->GetGameObject(), true);
    });
    return sequence;
}

void DailyCompetitionTheme::OnDestroy() {
    _onPlaySound.RemoveAll();
    // The bar is a component of its own, so its event must not keep a handler bound to a destroyed
    // theme.
    if (_themeProgressBar)
        _themeProgressBar->OnPlaySound().Remove(this, &DailyCompetitionTheme::RaisePlaySound);
}

void DailyCompetitionTheme::SetNameAndIconAlpha(float alpha) {
    if (_nameText)
        _nameText->SetAlpha(alpha);
    if (_iconImage)
        _iconImage->SetAlpha(alpha);
}

// Colours the first score text and the rank text; _scoreText2 is left as it is.
void DailyCompetitionTheme::SetScoreColors(engine::Color color) {
    if (_scoreText1)
        _scoreText1->SetColor(color);
    if (_scoresRankText)
        _scoresRankText->SetColor(color);
}

// Accepts null, so callers can pass an optional section without testing it.
void DailyCompetitionTheme::SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

// With a name 40 high and a progress row 60 high this gives -(2 * 40 + 60) = -140. The minus sign
// draws the rows of the layout together, and a part that is absent counts as 0.
float DailyCompetitionTheme::FoldedSpacing() const {
    const float name = _nameText ? HeightOf(*_nameText) : 0;
    const float row = _themeProgressBar ? HeightOf(*_themeProgressBar) : 0;
    return -(2 * name + row);
}

}  // namespace Client::Widgets
