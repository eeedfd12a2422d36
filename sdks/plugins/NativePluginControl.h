#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdks::plugins {

// What the control of every native plug-in can do: make the plug-in's calls throw SdkError, as a class or
// method that is missing on the device does.
class NativePluginControl {
  public:
    // None lets the calls succeed again.
    void FailCalls(std::optional<std::string> message) { _failure = std::move(message); }
    // Throws SdkError "<call> failed: <message>" while calls fail.
    void ThrowIfFailing(std::string_view call) const;

  private:
    std::optional<std::string> _failure;
};

}  // namespace sdks::plugins
