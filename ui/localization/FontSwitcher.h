#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace Orvanta::Localizations {

enum class FontType : std::int32_t { Heavy = 0, Medium = 1, Regular = 2, Multi = 3 };

// Gives its object's text one of the game's four fonts, the packaged font asset "<type> SDF". The assets are
// cached for the whole run by the current App, a missing one as missing (the text then has no font).
class FontSwitcher : public engine::Component {
  public:
    FontType _fontType = FontType::Regular;

    // The asset's path: "Heavy SDF", "Medium SDF", "Regular SDF" or "Multi SDF".
    static std::string AssetPath(FontType type);

    void SwitchFont();

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace Orvanta::Localizations
