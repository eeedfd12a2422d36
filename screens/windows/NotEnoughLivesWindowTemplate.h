#pragma once

#include <memory>

#include "screens/windows/NotEnoughLivesWindow.h"

namespace Client::Windows {

// The out-of-lives pop-up built in code: a panel in the middle of the pop-up layer with the currencies panel
// and a close button, the title, a broken heart, the text, the free restore-all button and the button of the
// rewarded video.
std::shared_ptr<NotEnoughLivesWindow> BuildNotEnoughLivesWindowTemplate();

}  // namespace Client::Windows
