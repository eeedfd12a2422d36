#pragma once

#include <memory>

#include "screens/windows/ConfirmEraseWindow.h"
#include "screens/windows/EraseDataWindow.h"

namespace Client::Windows {

// The two erase dialogs built in code: a panel sliding up from the bottom of the pop-up layer with a close
// button, the question, its text, delete and cancel. Each result keeps its template alive.
std::shared_ptr<EraseDataWindow> CreateEraseDataWindowTemplate();
std::shared_ptr<ConfirmEraseWindow> CreateConfirmEraseWindowTemplate();

}  // namespace Client::Windows
