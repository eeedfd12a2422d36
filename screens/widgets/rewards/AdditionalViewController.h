#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/rewards/AdditionalAnimationPos.h"
#include "screens/widgets/rewards/MovableAdditionalItemController.h"

namespace Client::Widgets {

// The reward flights' scene object: the item pool and the named places items fly to. The first controller
// that wakes in an App is the shared one; later ones leave it in place. A screen registers its centre as a
// place while it is open.
class AdditionalViewController : public engine::Component {
  public:
    static constexpr std::string_view GAMEPLAY_CENTER = "gameplay_center";
    static constexpr std::string_view TUTORIAL_GAMEPLAY_CENTER = "tutorial_gameplay_center";

    // The shared controller, or null while none has woken (or it was destroyed).
    static AdditionalViewController* Instance();

    void SetParts(MovableAdditionalItemController* itemController,
                  std::vector<AdditionalAnimationPos> places) {
        _movableAdditionalItemController = itemController;
        _additionalAnimationPosList = std::move(places);
    }
    MovableAdditionalItemController* GetMovableAdditionalItemController() const {
        return _movableAdditionalItemController.Get();
    }
    const std::vector<AdditionalAnimationPos>& AdditionalAnimationPosList() const {
        return _additionalAnimationPosList;
    }

    // Each adds a place of that name whose only rectangle is the view; registering twice adds two.
    void InitializeByField(engine::ui::RectTransform& centerView);
    void InitializeByTutorialField(engine::ui::RectTransform& centerView);
    // Each removes the first place of that name, if any.
    void DisposeField();
    void DisposeTutorialField();

  protected:
    void Awake() override;

  private:
    void Register(std::string_view name, engine::ui::RectTransform& view);
    void RemoveFirst(std::string_view name);

    engine::Ref<MovableAdditionalItemController> _movableAdditionalItemController;
    std::vector<AdditionalAnimationPos> _additionalAnimationPosList;
};

}  // namespace Client::Widgets
