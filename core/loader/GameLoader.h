#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/container/GameLifetimeScope.h"
#include "core/loader/ASplashView.h"
#include "core/loader/ILoadingStage.h"
#include "engine/di/IObjectResolver.h"
#include "engine/object/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Modules::Loader {

// The start-up driver, a component of the first scene beside the splash. When it starts it shows the splash,
// makes and builds the root scope from its template, receives every registered loading stage and runs them
// one at a time in ascending priority with a frame between two stages: first every stage below
// LoadingPriorities::SplashHide behind the splash, then the splash fades out, then every stage from
// SplashHide up. Then the loader destroys its object. A faulting stage ends the start-up there, with the
// splash left up and the loader kept: the log names the step (the stage, or the root scope) and the error,
// and StartUpFailed tells the program. Destroying the loader cancels the start-up.
class GameLoader : public engine::Component, public engine::di::IInjectable {
  public:
    GameLoader() = default;
    // The scene's wiring: the splash to show and hide and the template of the root scope.
    GameLoader(engine::Ref<UI::ASplashView> splashView,
               engine::Ref<Core::Container::GameLifetimeScope> gameLifetimeScope);

    // The container's injection: every registered stage, in registration order.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    // Keeps a copy of the list.
    void Inject(const std::vector<std::shared_ptr<Base::ILoadingStage>>& loadingStages);

    // The whole start-up; a second call, during or after the first, completes at once and changes nothing.
    engine::Task<> LoadAsync(engine::CancellationToken cancellationToken);

    // Whether the start-up that Start began ended on a fault.
    bool StartUpFailed() const { return _startUpFailed; }

  protected:
    // Starts the start-up when both the splash and the root scope template are set; otherwise does nothing.
    void Start() override;

  private:
    // The start-up Start begins: LoadAsync, with a fault logged as an error naming the step it happened in.
    engine::Task<> RunStartUpAsync(engine::CancellationToken cancellationToken);
    // Runs, in list order, every stage whose priority lies in [startPriority, endPriorityExcluded), each
    // followed by a frame.
    engine::Task<> ProcessStagesAsync(int startPriority, int endPriorityExcluded,
                                      engine::CancellationToken cancellationToken);
    // Logs how many stages will run, and warns of each that lies outside both windows and so never runs.
    void ReportStages() const;

    engine::Ref<UI::ASplashView> _splashView;
    engine::Ref<Core::Container::GameLifetimeScope> _gameLifetimeScope;
    std::vector<std::shared_ptr<Base::ILoadingStage>> _loadingStages;
    bool _isLoadingStarted = false;
    bool _startUpFailed = false;
    // What the start-up is doing, for the message of a fault.
    std::string _step = "the root scope";
};

}  // namespace Orvanta::Modules::Loader
