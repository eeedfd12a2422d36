#pragma once

#include "core/signals/ASignalProducer.h"

// The signals of the core module, one single instance of each in the container.
namespace Orvanta::Core::Signaling::Base {

// Sent by the gameplay states when a level starts.
class LevelStartedSignalProducer : public ASignalProducer<> {};

// Sent by the win states when a level is completed.
class LevelCompletedSignalProducer : public ASignalProducer<> {};

// Sent by the menu routing when the main menu opens.
class MainMenuOpenedSignalProducer : public ASignalProducer<> {};

}  // namespace Orvanta::Core::Signaling::Base
