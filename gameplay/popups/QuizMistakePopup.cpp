/*
 * Rebuilds the mistake pop-up's progress text and row of marks from a step and a total. The marks
 * are copies of one template, placed in the container SetParts supplied.
 */
#include "gameplay/popups/QuizMistakePopup.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Format.h"

namespace Client::Game::Quizzes {

void QuizMistakePopup::SetParts(const Parts& parts) {
    _tryAgainButton = parts.tryAgainButton;
    _restartQuizButton = parts.restartQuizButton;
    _progressText = parts.progressText;
    _progressContainer = parts.progressContainer;
    _markTemplate = parts.markTemplate;
}

void QuizMistakePopup::Initialize(std::int32_t errorStep, std::int32_t maxSteps) {
    if (errorStep < 0 || errorStep > maxSteps) {
        engine::Log::Error("Invalid errorStep or maxSteps values.");
        return;
    }
    // Steps count from 0 but the text from 1: step 2 of 5 reads "3/5".
    if (_progressText)
        _progressText->SetText(engine::Format("{0}/{1}", errorStep + 1, maxSteps));
    // Clearing the list alone would leave the old marks on screen.
    for (const auto& item : _progressItems)
        if (item)
            engine::Destroy(item->GetGameObject());
    _progressItems.clear();
    if (!_markTemplate || !_progressContainer)
        return;
    for (std::int32_t k = 0; k < maxSteps; ++k) {
        AQuizProgressMark& mark = engine::Instantiate(*_markTemplate, _progressContainer.Get());
        mark.GetTransform().SetLocalScale(engine::Vector3::One());
        // Step 2 of 5 gives two filled marks, then the mistake, then two empty ones.
        mark.Initialize(k < errorStep);
        if (k == errorStep)
            mark.SetMistake();
        // The template is kept hidden, so each copy is switched on.
        mark.GetGameObject().SetActive(true);
        _progressItems.emplace_back(&mark);
    }
}

}  // namespace Client::Game::Quizzes
