#pragma once

#include <cstdint>
#include <memory>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Sprite.h"
#include "gameplay/animations/FlowerAnimation.h"
#include "screens/widgets/menu/CounterAnimation.h"
#include "screens/widgets/menu/ThemeProgressBar.h"
#include "services/competition/DailyCompetitionThemeData.h"

namespace Client::Widgets {

// One theme card of the challenge-of-the-day screen: picture, name, level counter and row of level boxes,
// and the points the theme gives. Three looks by status: active (full opacity, orange score, the row shown),
// completed (dimmed, the completed-score section in place of the score) and closed (no row, blue-grey
// score); Init with a closed record keeps the look the card has. It also builds the sequences the screen
// chains when a level or a whole theme was completed. Every part may be missing: its steps are left out.
class DailyCompetitionTheme : public engine::Component {
  public:
    using ThemeData = Managers::DailyCompetitionThemeData;
    using ThemeStatus = Managers::ThemeStatus;

    static constexpr engine::Color BLUES_TEXT_COLOR = engine::Color::FromBytes(130, 162, 200);
    static constexpr float kDimmedAlpha = 0.5f;
    static constexpr float kScoreFadeSeconds = 0.15f;
    static constexpr float kFoldSeconds = 0.3f;

    struct Parts {
        engine::ui::Image* iconImage = nullptr;
        engine::ui::Image* scoreBackgroundImage = nullptr;
        engine::ui::Text* nameText = nullptr;
        engine::ui::Text* scoresRankText = nullptr;
        CounterAnimation* counterText = nullptr;
        engine::ui::Text* scoreText1 = nullptr;  // "+" and the score
        engine::ui::Text* scoreText2 = nullptr;  // the score, in the completed section
        engine::GameObject* scoreCompletedSection = nullptr;
        engine::ui::CanvasGroup* scoreSection = nullptr;
        ThemeProgressBar* themeProgressBar = nullptr;
        Animations::FlowerAnimation* flowerAnimation = nullptr;
        engine::ui::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
    };
    void SetParts(const Parts& parts);

    void Init(const ThemeData& themeData);
    void SetInProgress(const ThemeData& themeData);
    void SetCompleted();
    void SetClosed();
    void SetIcon(const std::shared_ptr<engine::ui::Texture>& texture);
    void EnableLoader();
    void DisableLoader();

    // Marks level index k done with the counter rolling to k + 1; no sequence without a progress row or for
    // an index outside it.
    engine::Sequence AnimateCompleteLevelAsync(std::int32_t currentLevelInTheme);
    engine::Sequence AnimateCounter(std::int32_t number);
    // The card closes as completed: the score gives way to the completed section, the row folds away.
    engine::Sequence AnimateCompleteTheme();
    // The card opens as the theme in play: it starts folded and unfolds its row in orange, ending in the
    // active look (the score shown, the completed section hidden).
    engine::Sequence AnimateActivateTheme();

    ThemeStatus Status() const { return _status; }
    std::int64_t ThemeKey() const { return _themeKey; }
    engine::Event<>& OnPlaySound() { return _onPlaySound; }

    ThemeProgressBar* ProgressBar() const { return _themeProgressBar.Get(); }
    engine::ui::Text* NameText() const { return _nameText.Get(); }
    engine::ui::Text* ScoreText() const { return _scoreText1.Get(); }
    engine::ui::Image* Icon() const { return _iconImage.Get(); }
    engine::ui::Image* ScoreBackground() const { return _scoreBackgroundImage.Get(); }
    engine::GameObject* CompletedSection() const { return _scoreCompletedSection.Get(); }
    engine::ui::CanvasGroup* ScoreSection() const { return _scoreSection.Get(); }
    engine::ui::VerticalLayoutGroup* Layout() const { return _verticalLayoutGroup.Get(); }

  protected:
    void OnDestroy() override;

  private:
    void SetNameAndIconAlpha(float alpha);
    void SetScoreColors(engine::Color color);
    static void SetActive(engine::GameObject* object, bool active);
    void RaisePlaySound() { _onPlaySound.Invoke(); }
    // The spacing that folds the name over the row: the card's collapsed look.
    float FoldedSpacing() const;

    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Image> _scoreBackgroundImage;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _scoresRankText;
    engine::Ref<CounterAnimation> _counterText;
    engine::Ref<engine::ui::Text> _scoreText1;
    engine::Ref<engine::ui::Text> _scoreText2;
    engine::Ref<engine::GameObject> _scoreCompletedSection;
    engine::Ref<engine::ui::CanvasGroup> _scoreSection;
    engine::Ref<ThemeProgressBar> _themeProgressBar;
    engine::Ref<Animations::FlowerAnimation> _flowerAnimation;
    engine::Ref<engine::ui::VerticalLayoutGroup> _verticalLayoutGroup;

    ThemeStatus _status = ThemeStatus::Closed;
    std::int64_t _themeKey = 0;
    engine::Event<> _onPlaySound;
};

}  // namespace Client::Widgets
