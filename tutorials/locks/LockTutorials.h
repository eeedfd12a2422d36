/*
 * Gives each kind of lock its own tutorial class on the shared base. The classes inherit the
 * base's constructor and add nothing but the kind, so a change to the run itself belongs in the
 * base.
 */
#pragma once

#include "tutorials/locks/AFirstLevelWithLock.h"

// The four lock tutorials, one per kind, registered in this order.
namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithOneLetter {
class FirstLevelWithOneLetter final : public Default::AFirstLevelWithLock {
  public:
    using AFirstLevelWithLock::AFirstLevelWithLock;
    // The base asks for this value at the readiness check, when choosing the panel and when
    // marking, so the three cannot disagree.
    LockType GetLockType() const override { return LockType::OneLetter; }
};
}  // namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithOneLetter

namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithTwoLetters {
class FirstLevelWithTwoLetters final : public Default::AFirstLevelWithLock {
  public:
    using AFirstLevelWithLock::AFirstLevelWithLock;
    LockType GetLockType() const override { return LockType::TwoLetters; }
};
}  // namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithTwoLetters

namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithOneLetterAndQuestion {
// A question lock counts as a kind of its own: having explained OneLetter does not mark this one,
// and a player can meet both pop-ups.
class FirstLevelWithOneLetterAndQuestion final : public Default::AFirstLevelWithLock {
  public:
    using AFirstLevelWithLock::AFirstLevelWithLock;
    LockType GetLockType() const override { return LockType::OneLetterAndQuestion; }
};
}  // namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithOneLetterAndQuestion

namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithTwoLettersAndQuestion {
class FirstLevelWithTwoLettersAndQuestion final : public Default::AFirstLevelWithLock {
  public:
    using AFirstLevelWithLock::AFirstLevelWithLock;
    LockType GetLockType() const override { return LockType::TwoLettersAndQuestion; }
};
}  // namespace Client::Scripts::Tutorials::LockTypes::FirstLevelWithTwoLettersAndQuestion
