#pragma once

#include <stdexcept>

#include "engine/tasks/Task.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Services::Reload {

// Thrown by a re-initialisation whose language's content cannot be had now (no connection, a server that
// fails or does not answer in time): an expected outcome, which the reload answers by keeping the previous
// language.
class ContentUnavailableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A service that rebuilds its state for another game language without a restart.
class IGlobalReInitable {
  public:
    virtual ~IGlobalReInitable() = default;
    // Completes once the service works in the language; ContentUnavailableError when it cannot now.
    virtual engine::Task<> ReInit(Orvanta::Localizations::SystemLanguageOrvanta language) = 0;
};

}  // namespace Client::Services::Reload
