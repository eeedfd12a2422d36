#pragma once

#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Client::Widgets {

// Switches the listed layout groups off each time it is enabled, so the positions they gave stay fixed.
class LayoutGroupsDisabler : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::HorizontalOrVerticalLayoutGroup>> _layoutGroups;

  protected:
    void OnEnable() override {
        for (const auto& group : _layoutGroups)
            if (group)
                group->SetEnabled(false);
    }
};

}  // namespace Client::Widgets
