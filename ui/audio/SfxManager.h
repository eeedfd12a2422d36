#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/audio/AudioManagerDataModel.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/audio/Source.h"
#include "ui/audio/SourcePool.h"

namespace Orvanta::Core::Audio {

// The sound effects: each plays on a source of the pool for its clip's length, then goes back to the pool.
class SfxManager {
  public:
    // Takes Enabled from the stored switch.
    SfxManager(std::shared_ptr<SoundsLibrary> soundsLibrary,
               std::shared_ptr<DataModel::AudioManagerDataModel> dataModel, SourcePool& pool);
    ~SfxManager();
    SfxManager(const SfxManager&) = delete;
    SfxManager& operator=(const SfxManager&) = delete;

    bool Enabled() const { return _enabled; }
    // Off pauses every playing effect, on resumes them where they were.
    void SetEnabled(bool value);

    // Plays the clip of the id unless effects are off, the id has no clip, or (without allowMultiple) the
    // clip plays already. onComplete runs when the clip's length has passed, unless the effect is stopped
    // first.
    void Play(const std::string& id, float volume = 1, float pitch = 1, bool allowMultiple = false,
              std::function<void()> onComplete = nullptr);
    // Stops every effect without calling its onComplete.
    void StopAll();
    // Changes Enabled and stores it in the player's record.
    void SetupEnabled(bool soundsEnabled);

    // Lets go of the pool, whose sources go with the audio root.
    void DetachPool();
    int PlayingCount() const { return static_cast<int>(_playingSfxes.size()); }

  private:
    void Finish(const std::shared_ptr<Source>& source, const std::function<void()>& onComplete);

    std::shared_ptr<SoundsLibrary> _soundsLibrary;
    std::vector<std::shared_ptr<Source>> _playingSfxes;
    std::shared_ptr<DataModel::AudioManagerDataModel> _dataModel;
    SourcePool* _pool;
    bool _enabled;
};

}  // namespace Orvanta::Core::Audio
