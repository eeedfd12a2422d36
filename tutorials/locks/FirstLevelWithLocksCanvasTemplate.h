#pragma once

namespace Client::Scripts::Tutorials::LockTypes {

// The resource path of the lock pop-up's template, which the tutorial module's configuration lists under
// "LockPopup".
inline constexpr const char* kFirstLevelWithLocksCanvasPath = "tutorials/FirstLevelWithLocksCanvas";

// Registers the lock pop-up's template, built in code: a dimming background over the screen, one panel per
// kind of lock (a small board drawing and its explanation) and a continue button.
void RegisterFirstLevelWithLocksCanvasTemplate();

}  // namespace Client::Scripts::Tutorials::LockTypes
