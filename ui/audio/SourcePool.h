#pragma once

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "ui/audio/Source.h"

namespace Orvanta::Core::Audio {

// The sound-effect sources on the audio root. Idle sources are reused last in, first out; a burst beyond them
// makes new sources, and a release beyond Size idle ones destroys the source.
class SourcePool {
  public:
    static constexpr int kInitialSources = 5;

    // Makes the first sources on the object.
    explicit SourcePool(engine::GameObject& gameObject);

    std::shared_ptr<Source> Get();
    void Release(std::shared_ptr<Source> source);

    // The number of idle sources kept.
    int Size = kInitialSources;
    int IdleCount() const { return static_cast<int>(_freeSources.size()); }

  private:
    std::shared_ptr<Source> NewSource();

    engine::Ref<engine::GameObject> _gameObject;
    std::vector<std::shared_ptr<Source>> _freeSources;
};

}  // namespace Orvanta::Core::Audio
