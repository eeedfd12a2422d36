#pragma once

#include <exception>

namespace Orvanta::Core::Tools {

// Where errors that the core recovers from are reported, so that crash reporting sees them. The core owns
// the seam; crash reporting installs its reporter when it starts.
class INonFatalErrorReporter {
  public:
    virtual ~INonFatalErrorReporter() = default;
    virtual void LogException(const std::exception& error) = 0;
};

// The process-wide current reporter. With none installed a report goes to the engine log's exception level.
class NonFatalErrors {
  public:
    static void LogException(const std::exception& error);
    // Makes the reporter current (nullptr for none) and returns the one it replaces. It must outlive its
    // installation.
    static INonFatalErrorReporter* Install(INonFatalErrorReporter* reporter);
};

// Installs a reporter for its lifetime and puts the previous one back after.
class ScopedNonFatalErrorReporter {
  public:
    explicit ScopedNonFatalErrorReporter(INonFatalErrorReporter& reporter)
        : _previous(NonFatalErrors::Install(&reporter)) {}
    ~ScopedNonFatalErrorReporter() { NonFatalErrors::Install(_previous); }
    ScopedNonFatalErrorReporter(const ScopedNonFatalErrorReporter&) = delete;
    ScopedNonFatalErrorReporter& operator=(const ScopedNonFatalErrorReporter&) = delete;

  private:
    INonFatalErrorReporter* _previous;
};

}  // namespace Orvanta::Core::Tools
