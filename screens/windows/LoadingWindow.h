#pragma once

#include "ui/windows/BaseLoadingWindow.h"

namespace Client::Windows {

// The loading spinner pop-up; it only shows and hides.
class LoadingWindow : public Orvanta::UI::BaseLoadingWindow {};

}  // namespace Client::Windows
