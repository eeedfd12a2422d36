#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "tutorials/module/TutorialModule.h"

namespace Client::Loading {

// 2500: one frame after the splash has gone, lets the tutorial module run a tutorial that is due.
class CheckTutorialLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Tutorials::TutorialModule>;

    explicit CheckTutorialLoadingStage(std::shared_ptr<Orvanta::Tutorials::TutorialModule> tutorialModule);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Tutorials::TutorialModule> _tutorialModule;
};

}  // namespace Client::Loading
