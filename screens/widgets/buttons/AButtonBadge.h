#pragma once

#include "engine/object/Component.h"

namespace Client::Widgets {

// A badge that sits on a button and can be taken away.
class AButtonBadge : public engine::Component {
  public:
    virtual void DisableBadge() = 0;
};

}  // namespace Client::Widgets
