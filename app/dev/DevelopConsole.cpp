/*
 * Hides the attached text on waking and later replaces its string; with no text attached, both
 * steps do nothing.
 */
#include "app/dev/DevelopConsole.h"

namespace Client::Tools {

void DevelopConsole::Awake() {
    if (_text)
        _text->SetEnabled(false);
}

void DevelopConsole::UpdateConsoleLog(const std::string& info) {
    if (_text)
        _text->SetText(info);
}

}  // namespace Client::Tools
