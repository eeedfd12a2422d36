#pragma once

#include <memory>

#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/steps/TutorialStepKind.h"

namespace Client::Scripts::Data::Tutorials {

// Makes the lesson's steps by kind; none for a kind it does not make, which the lesson then leaves out.
class ITutorialStepFactory {
  public:
    virtual ~ITutorialStepFactory() = default;
    virtual std::shared_ptr<ATutorialStep> Create(TutorialStepKind kind,
                                                  const TutorialStepContext& context) = 0;
};

}  // namespace Client::Scripts::Data::Tutorials
