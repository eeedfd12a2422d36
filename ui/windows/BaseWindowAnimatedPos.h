#pragma once

#include "ui/windows/BaseWindowSliding.h"

namespace Orvanta::UI {

// A window that slides in from its show side (0.3 s, out-quad) and out towards its hide side (0.3 s,
// in-quad). Without a rectangle to move it shows and hides at once.
class BaseWindowAnimatedPos : public BaseWindowSliding {
  public:
    void PreInitializeAnimation(Side showSide, Side hideSide);

    void InitializeWindow(WindowsManager& manager) override;
    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    void ShowFast() override;
};

}  // namespace Orvanta::UI
