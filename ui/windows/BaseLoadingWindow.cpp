#include "ui/windows/BaseLoadingWindow.h"

#include "engine/log/Log.h"

namespace Orvanta::UI {

void BaseLoadingWindow::OnShowed() {
    BaseWindowAnimatedAlpha::OnShowed();
    if (!_loaderAnimation) {
        // A loading window that cannot show it is loading would only cover the screen: it goes away.
        engine::Log::Error("Loading window " + Name() + " has no loader animation; closing it");
        Close();
        return;
    }
    _loaderAnimation->Play();
}

void BaseLoadingWindow::OnHided() {
    BaseWindowAnimatedAlpha::OnHided();
    if (_loaderAnimation)
        _loaderAnimation->Stop();
}

}  // namespace Orvanta::UI
