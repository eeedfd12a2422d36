#pragma once

namespace Orvanta::Core::Lives {

// The lives' stored record, kept in the preferences under "Orvanta.Core.Lives.LivesDataModel"; its members
// come with the restore rules of the lives.
class LivesDataModel {};

}  // namespace Orvanta::Core::Lives
