#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "tutorials/module/ITutorial.h"

namespace Orvanta::Tutorials {

// Runs at most one tutorial at a time: on each check, the first ready one in registration order. A run that
// fails or is cancelled is logged with the tutorial's type and frees the manager like a finished one, so a
// later check can start a tutorial again. Main thread only.
class TutorialManager {
  public:
    using Dependencies = std::tuple<engine::di::All<ITutorial>>;

    // Every registered tutorial, in registration order.
    explicit TutorialManager(std::vector<std::shared_ptr<ITutorial>> tutorials);

    // Starts the first ready tutorial without waiting; nothing while one runs.
    void CheckAndRun();
    bool IsAnyTutorialRunning() const { return _isAnyTutorialRunning; }

  private:
    void OnTutorialFinished(ITutorial& tutorial);
    engine::Task<> Run(std::shared_ptr<ITutorial> tutorial);

    std::vector<std::shared_ptr<ITutorial>> _tutorials;
    bool _isAnyTutorialRunning = false;
};

}  // namespace Orvanta::Tutorials
