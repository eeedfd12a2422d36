#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace Client::Widgets {

// One solved clue on the win screen: the question and its answer in capitals.
class AnswerAndQuestionView : public engine::Component {
  public:
    void SetParts(engine::ui::Text* questionText, engine::ui::Text* answerText) {
        _questionText = questionText;
        _answerText = answerText;
    }
    // The answer is upper-cased by the current language's rule (Turkish dotted and dotless i).
    void Init(const std::string& questionText, const std::string& answerText);

  private:
    engine::Ref<engine::ui::Text> _questionText;
    engine::Ref<engine::ui::Text> _answerText;
};

}  // namespace Client::Widgets
