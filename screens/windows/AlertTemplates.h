#pragma once

#include <memory>

#include "screens/windows/LoadingWindow.h"
#include "screens/windows/NoInternetConnectionWindow.h"
#include "screens/windows/NoVideoAvailableWindow.h"
#include "screens/windows/TermsWindow.h"

namespace Client::Windows {

// The short message pop-ups built in code: a white panel in the middle of the pop-up layer with a picture,
// a title, a text and its buttons.
std::shared_ptr<NoInternetConnectionWindow> BuildNoInternetConnectionWindowTemplate();
std::shared_ptr<NoVideoAvailableWindow> BuildNoVideoAvailableWindowTemplate();
std::shared_ptr<TermsWindow> BuildTermsWindowTemplate();
std::shared_ptr<LoadingWindow> BuildLoadingWindowTemplate();

}  // namespace Client::Windows
