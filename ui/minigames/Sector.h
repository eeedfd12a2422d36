#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvanta::UI::MiniGames {

enum class SectorColorType : std::int32_t { Light = 0, Dark = 1, Rainbow = 2 };

struct SectorColorScheme {
    SectorColorType Type = SectorColorType::Light;
    engine::Color InnerColor{};
    engine::Color OuterColor{};
    engine::Color FontColor{};
    // Which custom background to show; none when -1.
    std::int32_t CustomColorGOIndex = -1;
};

// One slice of the fortune wheel: its background in the scheme's colours, the reward's icon and count.
class Sector : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _countText;
    std::vector<engine::Ref<engine::GameObject>> _customBgs;

    bool Active() const;
    // Shows the reward in the scheme and activates the sector.
    virtual void Init(std::shared_ptr<engine::ui::Sprite> iconSprite, const std::string& count, float angle,
                      const SectorColorScheme& sectorColorScheme);
    void Deactivate();

    const SectorColorScheme& Scheme() const { return _scheme; }

  private:
    SectorColorScheme _scheme;
    std::int32_t _currentCustomColorGo = -1;
};

}  // namespace Orvanta::UI::MiniGames
