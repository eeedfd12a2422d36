#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/container/AModuleConfig.h"
#include "core/container/IModuleInstaller.h"
#include "core/loader/ALoadingStage.h"
#include "core/loader/ASplashView.h"
#include "engine/tasks/TaskCompletionSource.h"

// Scriptable pieces of a start-up for tests: stages, a splash and module configurations that write what
// happens to them, with the frame it happened in, into one shared journal.
namespace Orvanta::Modules::testing {

// Lines such as "3: A runs" in the order they were written.
class Journal {
  public:
    void Write(const std::string& line);
    const std::vector<std::string>& Lines() const { return _lines; }
    // The lines without their frame numbers.
    std::vector<std::string> Events() const;

  private:
    std::vector<std::string> _lines;
};

// A stage that writes "<name> runs" and then completes at once, throws, or waits for Finish.
class ScriptedStage : public Base::ALoadingStage {
  public:
    enum class Outcome { Complete, Throw, Wait };

    ScriptedStage(std::string name, int priority, std::shared_ptr<Journal> journal,
                  Outcome outcome = Outcome::Complete);

    std::string StageName() const override { return _name; }
    int Priority() const override { return _priority; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

    // Completes a waiting stage at the next frame.
    void Finish() { _finish.TrySetResult(); }

  private:
    std::string _name;
    int _priority;
    std::shared_ptr<Journal> _journal;
    Outcome _outcome;
    engine::TaskCompletionSource<> _finish;
};

// A splash that writes "ShowFast", "Hide" and "hidden", the last when its hide tween of hideFrames frames of
// 1/60 s completes.
class ScriptedSplashView : public Loader::UI::ASplashView {
  public:
    explicit ScriptedSplashView(std::shared_ptr<Journal> journal, int hideFrames = 1);

    void ShowFast() override;
    engine::Tween Hide() override;

  private:
    std::shared_ptr<Journal> _journal;
    int _hideFrames;
};

// A module whose installer writes "<name> loads", "<name> loaded" (after loadFrames frames) and
// "<name> installs", and registers the given stages.
class ScriptedModuleConfig : public Base::AModuleConfig {
  public:
    ScriptedModuleConfig(std::string name, std::shared_ptr<Journal> journal, int loadFrames = 0,
                         std::vector<std::shared_ptr<Base::ILoadingStage>> stages = {});

    std::unique_ptr<Base::IModuleInstaller> GetModuleInstaller() override;

  private:
    std::string _name;
    std::shared_ptr<Journal> _journal;
    int _loadFrames;
    std::vector<std::shared_ptr<Base::ILoadingStage>> _stages;
};

}  // namespace Orvanta::Modules::testing
