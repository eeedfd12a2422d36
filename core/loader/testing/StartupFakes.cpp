/*
 * Implements the scripted start-up pieces, which all write to one shared journal, so a test can
 * check the order of events across stages, splash and modules. A module configuration hands its
 * name, journal and stages to the installer it creates, and the installer puts those same stage
 * objects into the container. Shared ownership keeps the journal alive for whichever piece writes
 * last.
 */
#include "core/loader/testing/StartupFakes.h"

#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "engine/tween/Sequence.h"

namespace Orvanta::Modules::testing {
namespace {

// Waits frame by frame; a count of 0 completes without waiting for one.
engine::Task<> Frames(int count, engine::CancellationToken token = {}) {
    for (int i = 0; i < count; ++i)
        co_await engine::NextFrame(token);
}

class ScriptedModuleInstaller : public Base::IModuleInstaller {
  public:
    ScriptedModuleInstaller(std::string name, std::shared_ptr<Journal> journal, int loadFrames,
                            std::vector<std::shared_ptr<Base::ILoadingStage>> stages)
        : _name(std::move(name)),
          _journal(std::move(journal)),
          _loadFrames(loadFrames),
          _stages(std::move(stages)) {}

    void Install(engine::di::ContainerBuilder& builder) override {
        _journal->Write(_name + " installs");
        for (const auto& stage : _stages)
            builder.RegisterInstance(stage).As<Base::ILoadingStage>();
    }

    engine::Task<> LoadResourcesAsync(engine::CancellationToken token) override {
        _journal->Write(_name + " loads");
        // An exception out of this wait, such as a cancellation, skips the "loaded" line.
        co_await Frames(_loadFrames, token);
        _journal->Write(_name + " loaded");
    }

  private:
    std::string _name;
    std::shared_ptr<Journal> _journal;
    int _loadFrames;
    std::vector<std::shared_ptr<Base::ILoadingStage>> _stages;
};

}  // namespace

void Journal::Write(const std::string& line) {
    _lines.push_back(std::to_string(engine::App::Current().GetTime().frameCount) + ": " + line);
}

std::vector<std::string> Journal::Events() const {
    std::vector<std::string> events;
    for (const auto& line : _lines)
        events.push_back(line.substr(line.find(": ") + 2));
    return events;
}

ScriptedStage::ScriptedStage(std::string name, int priority, std::shared_ptr<Journal> journal,
                             Outcome outcome)
    : _name(std::move(name)), _priority(priority), _journal(std::move(journal)), _outcome(outcome) {}

engine::Task<> ScriptedStage::LoadAsync(engine::CancellationToken token) {
    _journal->Write(_name + " runs");
    // The co_await below makes this function a coroutine, so the exception goes to the task's
    // promise. "runs" is already in the journal by then.
    if (_outcome == Outcome::Throw)
        throw std::runtime_error(_name + " failed");
    if (_outcome == Outcome::Wait) {
        co_await _finish.GetTask();
        _journal->Write(_name + " finished");
    }
}

ScriptedSplashView::ScriptedSplashView(std::shared_ptr<Journal> journal, int hideFrames)
    : _journal(std::move(journal)), _hideFrames(hideFrames) {}

void ScriptedSplashView::ShowFast() {
    _journal->Write("ShowFast");
}

engine::Tween ScriptedSplashView::Hide() {
    _journal->Write("Hide");
    // The cast keeps the division in floating point; as integers, 1 / 60 would be 0. The callback
    // holds its own pointer to the journal, so it doesn't depend on the view still existing when
    // the tween completes.
    return engine::Sequence::Create()
        .AppendInterval(static_cast<float>(_hideFrames) / 60)
        .OnComplete([journal = _journal] { journal->Write("hidden"); });
}

ScriptedModuleConfig::ScriptedModuleConfig(std::string name, std::shared_ptr<Journal> journal, int loadFrames,
                                           std::vector<std::shared_ptr<Base::ILoadingStage>> stages)
    : _name(std::move(name)),
      _journal(std::move(journal)),
      _loadFrames(loadFrames),
      _stages(std::move(stages)) {}

std::unique_ptr<Base::IModuleInstaller> ScriptedModuleConfig::GetModuleInstaller() {
    // Passes copies, so the configuration keeps its values and can create further installers over
    // the same stages.
    return std::make_unique<ScriptedModuleInstaller>(_name, _journal, _loadFrames, _stages);
}

}  // namespace Orvanta::Modules::testing
