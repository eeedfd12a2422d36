#pragma once

#include <memory>

#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/data/KeyboardLetterData.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// One request to open the accent tooltip: the held key and its long-press list (the key's own list object,
// upper-cased, the key's letter first).
struct KeyboardTooltipData {
    engine::Ref<engine::ui::RectTransform> ButtonRectTransform;
    std::shared_ptr<SymbolList> Symbols;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
