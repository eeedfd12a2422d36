#pragma once

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Tutorials {

// A tutorial the module can run: it answers itself whether it is due, runs, and says when it has finished.
class ITutorial {
  public:
    virtual ~ITutorial() = default;
    virtual bool IsReadyToRun() = 0;
    virtual engine::Task<> RunAsync() = 0;
    // Raised with the tutorial once a run has ended well.
    virtual engine::Event<ITutorial&>& Finished() = 0;
};

// The base of tutorials: a run is the tutorial's own part, then Finished. A run that fails or is cancelled
// raises nothing; the task ends as the run did.
class ATutorial : public ITutorial {
  public:
    engine::Task<> RunAsync() override {
        co_await RunInternalAsync();
        _finished.Invoke(*this);
    }
    engine::Event<ITutorial&>& Finished() override { return _finished; }

  protected:
    virtual engine::Task<> RunInternalAsync() = 0;

  private:
    engine::Event<ITutorial&> _finished;
};

}  // namespace Orvanta::Tutorials
