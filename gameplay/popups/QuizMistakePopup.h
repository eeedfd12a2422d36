#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace Client::Game::Quizzes {

// One mark of the mistake pop-up's row of questions; the screens' progress item implements it.
class AQuizProgressMark : public engine::Component {
  public:
    // Passed (filled) or still ahead (empty), without the mistake's marks.
    virtual void Initialize(bool isActive) = 0;
    // Half filled, with the mistake's marks.
    virtual void SetMistake() = 0;

  protected:
    AQuizProgressMark() = default;
    AQuizProgressMark(const AQuizProgressMark&) = default;
};

// The pop-up after a wrong answer: "{step}/{total}", a row with the questions passed, the one answered
// wrongly and those still ahead, and the try-again and restart buttons, which the lose state wires.
class QuizMistakePopup : public Orvanta::UI::BaseWindowAnimatedPos {
  public:
    struct Parts {
        engine::ui::Button* tryAgainButton = nullptr;
        engine::ui::Button* restartQuizButton = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::ui::RectTransform* progressContainer = nullptr;
        // The template a mark is copied from; kept hidden.
        AQuizProgressMark* markTemplate = nullptr;
    };
    void SetParts(const Parts& parts);

    // The row for a mistake on question errorStep (from 0) of maxSteps; a step below 0 or above maxSteps
    // builds nothing and logs "Invalid errorStep or maxSteps values.".
    void Initialize(std::int32_t errorStep, std::int32_t maxSteps);

    engine::ui::Button* TryAgainButton() const { return _tryAgainButton.Get(); }
    engine::ui::Button* RestartQuizButton() const { return _restartQuizButton.Get(); }
    const std::vector<engine::Ref<AQuizProgressMark>>& ProgressItems() const { return _progressItems; }

  private:
    engine::Ref<engine::ui::Button> _tryAgainButton;
    engine::Ref<engine::ui::Button> _restartQuizButton;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::RectTransform> _progressContainer;
    engine::Ref<AQuizProgressMark> _markTemplate;
    std::vector<engine::Ref<AQuizProgressMark>> _progressItems;
};

}  // namespace Client::Game::Quizzes
