#pragma once

#include "ui/screen/ASafeArea.h"

namespace Client::Widgets {

// Keeps a stretched rectangle clear of the bottom inset and, for a top element, of the top inset too.
class ClientSafeAreaOffset : public Orvanta::UI::ASafeArea {
  public:
    bool _isTop = false;

  protected:
    void ApplySafeArea(float bottom, float top) override;
};

}  // namespace Client::Widgets
