#pragma once

#include "engine/tasks/Task.h"
#include "services/recording/CallRecorder.h"

namespace Client::Tutorials {

// The game's tutorial data as the start-up reaches it. The tutorial gameplay is not built yet, so no player
// is sent into it: the tutorial is never needed, and a request to open it is recorded. Main thread only.
class TutorialDataService {
  public:
    virtual ~TutorialDataService() = default;

    // The packaged tutorial level; there is none to load while no tutorial is needed.
    virtual engine::Task<> LoadDataAsync() { co_return; }
    virtual bool IsNeededShowGameplayTutorial() const { return false; }
    virtual void OpenTutorialGameplay() { _recorder.Record("OpenTutorialGameplay"); }

    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    Services::CallRecorder _recorder{"TutorialDataService"};
};

}  // namespace Client::Tutorials
