#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset: its name and its length in seconds. Clips are shared (sources and sound tables hold them by
// pointer); an empty pointer stands for a missing clip.
class AudioClip {
  public:
    AudioClip(std::string name, float lengthSeconds) : _name(std::move(name)), _length(lengthSeconds) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }

  private:
    std::string _name;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
