#pragma once

#include <cstdint>

namespace Client::Scripts::Data {

// The lock of one cell of a clue answer, from the clue's mask. The two question kinds also hide the cell's
// letter number while locked.
enum class LockType : int32_t {
    None = 0,
    OneLetter = 1,
    TwoLetters = 2,
    OneLetterAndQuestion = 3,
    TwoLettersAndQuestion = 4,
};

}  // namespace Client::Scripts::Data
