#pragma once

namespace Client::Board {

// A board element that grows on squat phone screens. Every implementation does nothing for a factor of 1 or
// less.
class IScaleCorrectable {
  public:
    virtual ~IScaleCorrectable() = default;
    virtual void CorrectSizeIfRequired(float scaleFactor) = 0;
};

}  // namespace Client::Board
