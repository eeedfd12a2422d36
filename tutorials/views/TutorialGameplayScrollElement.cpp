/*
 * Forwards the word view's two events to the row's own callbacks, the filling with the row itself.
 */
#include "tutorials/views/TutorialGameplayScrollElement.h"

namespace Client::UI::Tutorial {

void TutorialGameplayScrollElement::AddListener() {
    GetWordView().OnLetterSelected().Add([this](Board::WordLetterView* cell) { _onLetterSelected(cell); });
    GetWordView().OnWordFilled().Add([this] { _onWordFilled(this); });
}

}  // namespace Client::UI::Tutorial
