#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "model/records/LockType.h"

namespace Client::Board {

// The lock layer of a cell: the padlock with one or two dots (one per neighbour that must be solved), and,
// for the question kinds, a block over the number.
class WordLetterLock : public engine::Component {
  public:
    void SetParts(engine::GameObject* circleBlock, engine::ui::Image* leftDot, engine::ui::Image* rightDot) {
        _circleBlock = circleBlock;
        _leftDot = leftDot;
        _rightDot = rightDot;
    }

    // The dots' colour while their neighbour is unsolved; a restarted level gets it back.
    void SetLockedDotColor(engine::Color color) { _lockedDotColor = color; }

    void InitLockIfRequired(Scripts::Data::LockType lockType);
    // The dot of a solved neighbour darkens.
    void UnlockLeft();
    void UnlockRight();

    engine::GameObject& CircleBlock() const { return *_circleBlock; }
    engine::ui::Image& LeftDot() const { return *_leftDot; }
    engine::ui::Image& RightDot() const { return *_rightDot; }

  private:
    engine::Ref<engine::GameObject> _circleBlock;
    engine::Ref<engine::ui::Image> _leftDot;
    engine::Ref<engine::ui::Image> _rightDot;
    engine::Color _lockedDotColor = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
};

}  // namespace Client::Board
