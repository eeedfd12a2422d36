#pragma once

#include <memory>
#include <tuple>

#include "tutorials/steps/ITutorialStepFactory.h"

namespace Client::Scripts::Data::Tutorials {

// The first level's five steps; the first is made without the data service.
class TutorialStepFactory final : public ITutorialStepFactory {
  public:
    using Interfaces = std::tuple<ITutorialStepFactory>;
    using Dependencies = std::tuple<>;

    std::shared_ptr<ATutorialStep> Create(TutorialStepKind kind, const TutorialStepContext& context) override;
};

}  // namespace Client::Scripts::Data::Tutorials
