#pragma once

#include <exception>
#include <string_view>

namespace Orvanta::Crashlytics {

// A crash-reporting library as CrashlyticsManager uses it.
class ICrashlyticsPlatform {
  public:
    virtual ~ICrashlyticsPlatform() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // A non-fatal report.
    virtual void LogException(const std::exception& error) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

// Firebase Crashlytics. The library's errors are dropped: a report it cannot take is lost, the program goes
// on.
class FirebaseCrashlyticsPlatform final : public ICrashlyticsPlatform {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void LogException(const std::exception& error) override;
    void SetUserId(std::string_view id) override;

  private:
    bool _isInitialized = false;
};

// No crash reporting: reports and identifiers go nowhere.
class MockupCrashlyticsPlatform final : public ICrashlyticsPlatform {
  public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void LogException(const std::exception&) override {}
    void SetUserId(std::string_view) override {}

  private:
    bool _isInitialized = false;
};

}  // namespace Orvanta::Crashlytics
