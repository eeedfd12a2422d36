#pragma once

#include <memory>
#include <set>
#include <tuple>

#include "engine/tasks/Task.h"
#include "gameplay/common/GameplayServices.h"
#include "model/records/LockType.h"
#include "services/recording/CallRecorder.h"

namespace Client::Tutorials {

// The game's tutorial data as the start-up and the levels reach it. The tutorial gameplay is not built yet,
// so no player is sent into it: the tutorial is never needed, and a request to open it is recorded. It keeps
// the lock types of the levels prepared so far, which the lock tutorials read. Main thread only.
class TutorialDataService : public GameLifecycle::Data::ITutorialLockTypes {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::ITutorialLockTypes>;
    using LockTypes = std::set<Scripts::Data::LockType>;

    virtual ~TutorialDataService() = default;

    // The packaged tutorial level; there is none to load while no tutorial is needed.
    virtual engine::Task<> LoadDataAsync() { co_return; }
    virtual bool IsNeededShowGameplayTutorial() const { return false; }
    virtual void OpenTutorialGameplay() { _recorder.Record("OpenTutorialGameplay"); }

    // The preparation's set, shared: it grows as later levels are prepared.
    void SetCachedLockTypes(std::shared_ptr<const LockTypes> lockTypes) override {
        _cachedLockTypes = std::move(lockTypes);
    }
    // The lock types met so far; empty before the first level is prepared.
    const LockTypes& CachedLockTypes() const { return _cachedLockTypes ? *_cachedLockTypes : kNoLockTypes; }

    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    inline static const LockTypes kNoLockTypes;
    std::shared_ptr<const LockTypes> _cachedLockTypes;
    Services::CallRecorder _recorder{"TutorialDataService"};
};

}  // namespace Client::Tutorials
