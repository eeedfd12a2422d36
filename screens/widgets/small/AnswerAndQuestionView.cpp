/*
 * Fills the labels that are set. The answer goes through UTF-16 because the capitals rule works on
 * that form, then back to UTF-8 for the label.
 */
#include "screens/widgets/small/AnswerAndQuestionView.h"

#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"

namespace Client::Widgets {

void AnswerAndQuestionView::Init(const std::string& questionText, const std::string& answerText) {
    if (_questionText)
        _questionText->SetText(questionText);
    if (_answerText)
        _answerText->SetText(
            engine::ToUtf8(ClientMigration::Scripts::KeyboardData::ToUpperCase(engine::ToUtf16(answerText))));
}

}  // namespace Client::Widgets
