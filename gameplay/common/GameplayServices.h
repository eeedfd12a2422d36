#pragma once

#include <memory>
#include <set>

#include "User.pb.h"
#include "model/records/LockType.h"

// What the level's preparation needs of the services above the gameplay; they implement these.
namespace Client::GameLifecycle::Data {

// The player's user record (font size, keyboard type per language), loaded before any level starts.
class IUserDataSource {
  public:
    virtual ~IUserDataSource() = default;
    virtual com::orvanta::quintavo::UserData& UserData() = 0;
};

// The tutorial data's view of the lock types met in the levels prepared so far; the set only grows.
class ITutorialLockTypes {
  public:
    virtual ~ITutorialLockTypes() = default;
    virtual void SetCachedLockTypes(std::shared_ptr<const std::set<Scripts::Data::LockType>> lockTypes) = 0;
};

// Whether the periodic free hint can be claimed now.
class IFreeHintAvailability {
  public:
    virtual ~IFreeHintAvailability() = default;
    virtual bool IsFreeHintAvailable() const = 0;
};

}  // namespace Client::GameLifecycle::Data
