#pragma once

#include <optional>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// The daily screen's two tab buttons, levels and trophies: the chosen tab's button is blue with a white
// label, the other white with a grey-blue one. The screen binds the same buttons to its tab changes.
class TabSwitcher : public engine::Component {
  public:
    struct Parts {
        engine::ui::Button* levelsButton = nullptr;
        engine::ui::Button* trophiesButton = nullptr;
        engine::ui::Image* levelsImage = nullptr;
        engine::ui::Image* trophiesImage = nullptr;
        engine::ui::Text* levelsText = nullptr;
        engine::ui::Text* trophiesText = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::ui::Button* LevelsButton() const { return _levelsButton.Get(); }
    engine::ui::Button* TrophiesButton() const { return _trophiesButton.Get(); }
    void HighlightLevels();
    void HighlightTrophies();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Colour(bool levelsChosen);

    engine::Ref<engine::ui::Button> _levelsButton;
    engine::Ref<engine::ui::Button> _trophiesButton;
    engine::Ref<engine::ui::Image> _levelsImage;
    engine::Ref<engine::ui::Image> _trophiesImage;
    engine::Ref<engine::ui::Text> _levelsText;
    engine::Ref<engine::ui::Text> _trophiesText;
    std::optional<engine::HandlerId> _levelsHandler;
    std::optional<engine::HandlerId> _trophiesHandler;
};

}  // namespace Client::Widgets
