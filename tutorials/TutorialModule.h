#pragma once

namespace Orvanta::Tutorials {

// The tutorial module: it runs the first ready tutorial of those registered. The game registers none yet,
// so a check finds nothing to run.
class TutorialModule {
  public:
    virtual ~TutorialModule() = default;
    virtual void CheckTutorials() {}
};

}  // namespace Orvanta::Tutorials
