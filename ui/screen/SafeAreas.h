#pragma once

#include "ui/screen/ASafeArea.h"

namespace Orvanta::UI {

// Grows by the top inset (isTop, the default) or the bottom one.
class SafeAreaHeight : public ASafeArea {
  public:
    bool isTop = true;

  protected:
    void ApplySafeArea(float bottom, float top) override;
};

// Moves down by the top inset (isTop) or up by the bottom one (the default).
class SafeAreaOffset : public ASafeArea {
  public:
    bool isTop = false;

  protected:
    void ApplySafeArea(float bottom, float top) override;
};

// Insets its lower edge by the bottom inset and its upper edge by the top one, or both by the larger with
// useMax.
class SafeAreaResizer : public ASafeArea {
  public:
    bool useMax = false;

  protected:
    void ApplySafeArea(float bottom, float top) override;
};

}  // namespace Orvanta::UI
