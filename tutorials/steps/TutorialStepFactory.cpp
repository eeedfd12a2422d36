/*
 * Maps each step kind to a newly made step that receives the caller's context.
 */
#include "tutorials/steps/TutorialStepFactory.h"

#include "tutorials/steps/TutorialClueWordSteps.h"
#include "tutorials/steps/TutorialFifthStep.h"
#include "tutorials/steps/TutorialFirstStep.h"
#include "tutorials/steps/TutorialFourthStep.h"

namespace Client::Scripts::Data::Tutorials {

std::shared_ptr<ATutorialStep> TutorialStepFactory::Create(TutorialStepKind kind,
                                                           const TutorialStepContext& context) {
    switch (kind) {
        case TutorialStepKind::First: {
            // The context is copied because the caller's is const and is also used for the other
            // steps: resetting the service here affects the first step alone.
            TutorialStepContext withoutData = context;
            withoutData.tutorialDataService.reset();
            return std::make_shared<TutorialFirstStep>(std::move(withoutData));
        }
        case TutorialStepKind::Second:
            return std::make_shared<TutorialSecondStep>(context);
        case TutorialStepKind::Third:
            return std::make_shared<TutorialThirdStep>(context);
        case TutorialStepKind::Fourth:
            return std::make_shared<TutorialFourthStep>(context);
        case TutorialStepKind::Fifth:
            return std::make_shared<TutorialFifthStep>(context);
    }
    // Reached only by a value outside the five kinds, such as an integer 6 cast to the enum.
    return nullptr;
}

}  // namespace Client::Scripts::Data::Tutorials
