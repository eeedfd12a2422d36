/*
 * Keeps a parsed map beside its JSON text; edits made through the returned pointer reach the text
 * only through UpdateSerializedData.
 */
#include "migration/documents/PersistQuiz.h"

#include "migration/converters/TextViews.h"

namespace Client::Scripts::React::Models::PersistFiles {

PersistQuiz::QuizStates* PersistQuiz::LocalizedQuizDataParsed() {
    if (!_parsed)
        _parsed = Serialization::JsonText<QuizStates>(_localizedQuizData.value_or("{}"),
                                                      {JsonDocument, "localizedQuizData"});
    return _parsed ? &*_parsed : nullptr;
}

void PersistQuiz::UpdateSerializedData() {
    // Without this, a map not yet read would be written as no map, replacing the stored progress.
    LocalizedQuizDataParsed();
    _localizedQuizData = Serialization::ToJsonText(_parsed);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
