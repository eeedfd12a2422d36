#pragma once

#include <memory>

#include "gameplay/popups/QuizMistakePopup.h"
#include "screens/windows/QuizWindow.h"

namespace Client::Windows {

// The quiz screen and the quiz's mistake pop-up, built in code with the game's art.
std::shared_ptr<QuizWindow> BuildQuizWindowTemplate();
std::shared_ptr<Game::Quizzes::QuizMistakePopup> BuildQuizMistakePopupTemplate();

}  // namespace Client::Windows
