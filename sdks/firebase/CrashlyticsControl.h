#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdks::firebase {

// The test control of the Crashlytics stand-in, one per App.
class CrashlyticsControl {
  public:
    static CrashlyticsControl& Current();

    // The what() texts of the reported exceptions, in order.
    const std::vector<std::string>& Reports() const { return _reports; }
    const std::optional<std::string>& UserId() const { return _userId; }
    // Makes every later call throw SdkError with the message; none lets them succeed again.
    void FailCalls(std::optional<std::string> message) { _failure = std::move(message); }

  private:
    friend class Crashlytics;

    std::vector<std::string> _reports;
    std::optional<std::string> _userId;
    std::optional<std::string> _failure;
};

}  // namespace sdks::firebase
