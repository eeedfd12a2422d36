#include "ui/windows/BaseLoadingWindow.h"

namespace Orvanta::UI {

void BaseLoadingWindow::OnShowed() {
    BaseWindowAnimatedAlpha::OnShowed();
    _loaderAnimation->Play();
}

void BaseLoadingWindow::OnHided() {
    BaseWindowAnimatedAlpha::OnHided();
    _loaderAnimation->Stop();
}

}  // namespace Orvanta::UI
