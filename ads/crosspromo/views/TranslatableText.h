#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace Orvanta::CrossPromo {

// A fixed label of a creative view: the text the template wrote is a key, replaced by the manager's
// translation (the creative list's localization, the built-in text, or the key itself).
class TranslatableText : public engine::Component {
  public:
    void Start() override;

    engine::Ref<engine::ui::Text> _text;
};

}  // namespace Orvanta::CrossPromo
