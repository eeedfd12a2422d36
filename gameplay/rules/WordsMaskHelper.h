#pragma once

#include <unordered_map>

#include "model/records/LockType.h"

namespace Client::Gameplay {

// What a character of a clue's mask locks: "*" one neighbour, "=" both, "<" and "#" the same while also
// hiding the cell's letter number. Any other character locks nothing.
class WordsMaskHelper {
  public:
    static const std::unordered_map<char16_t, Scripts::Data::LockType>& LOCKS();
    static Scripts::Data::LockType GetLockType(char16_t maskSymbol);
};

}  // namespace Client::Gameplay
